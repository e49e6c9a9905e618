/*
 * Reads the stored accessibility flags and tests the high-contrast-on bit.
 */
#include "settings/high_contrast_setting.h"

#include "settings/settings_values.h"

bool HighContrastStored() {
    return (ReadDwordFrom(kHighContrastKey, kValueHighContrastFlags, 0) & kHighContrastOnFlag) != 0;
}
