// Windows' high-contrast setting as the system keeps it for the user: the
// flags of the accessibility key, of which HCF_HIGHCONTRASTON (1) says the
// high-contrast colours are on. Read beside the system's own answer, for a
// system that answers "off" whatever the user has set.
#pragma once

constexpr const char16_t kHighContrastKey[] = u"Control Panel\\Accessibility\\HighContrast";
constexpr const char16_t kValueHighContrastFlags[] = u"Flags";   // REG_SZ, decimal
constexpr unsigned kHighContrastOnFlag = 1;

bool HighContrastStored();
