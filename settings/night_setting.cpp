/*
 * Reads the reader's night choice, else Windows' app mode, and stores choices.
 */
#include "settings/night_setting.h"

#include <cstdint>

#include "settings/settings_values.h"

namespace {
constexpr uint32_t kMissing = 0xFFFFFFFF;
}  // namespace

NightSetting ReadNightSetting() {
    const uint32_t stored = ReadDword(kValueNight, kMissing);
    // Only 0 or 1 counts as chosen; anything else follows Windows.
    if (stored <= 1) return NightSetting{stored == 1, true};
    return NightSetting{ReadDwordFrom(kPersonalizeKey, kValueAppsUseLightTheme, 1) == 0, false};
}

void StoreNight(bool night) { WriteDword(kValueNight, night ? 1 : 0); }
