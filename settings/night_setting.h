// Night reading's setting: the reader's own choice once made, stored as soon
// as it changes; until then Windows' app mode (dark when AppsUseLightTheme is
// 0), followed while the reader runs.
#pragma once

constexpr const char16_t kValueNight[] = u"Night";   // REG_DWORD 0 or 1
constexpr const char16_t kPersonalizeKey[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr const char16_t kValueAppsUseLightTheme[] = u"AppsUseLightTheme";

struct NightSetting {
    bool Night;
    bool Chosen;   // stored by the reader: Windows' mode is no longer followed
};

NightSetting ReadNightSetting();
void StoreNight(bool night);
