/*
 * Answers today's date from the ORVENDEL_TODAY environment variable when it holds a readable date,
 * and otherwise from the system's local clock. Answers the region from the user's nation setting.
 */
#include "platform/win32/local_calendar.h"

#include <windows.h>

#include <iterator>

namespace {
constexpr GEOID kIsrael = 117;   // the system's nation identifier of Israel
constexpr wchar_t kTodayVariable[] = L"ORVENDEL_TODAY";

// "2026-12-11" as a date; false for anything else.
bool ReadDate(const wchar_t* text, LocalDate* date) {
    int32_t parts[3] = {};
    const int digits[3] = {4, 2, 2};
    for (int part = 0; part < 3; ++part) {
        if (part > 0 && *text++ != L'-') return false;
        for (int d = 0; d < digits[part]; ++d, ++text) {
            if (*text < L'0' || *text > L'9') return false;
            parts[part] = parts[part] * 10 + (*text - L'0');
        }
    }
    *date = LocalDate{parts[0], parts[1], parts[2]};
    // Only the shape is checked: the day must end the text and the month and day must be in range,
    // so 2026-02-31 passes.
    return *text == 0 && date->Month >= 1 && date->Month <= 12 && date->Day >= 1 && date->Day <= 31;
}
}  // namespace

LocalDate LocalCalendar::Today() {
    wchar_t given[32] = {};
    const DWORD length = GetEnvironmentVariableW(kTodayVariable, given, DWORD(std::size(given)));
    LocalDate date{};
    // A length of 32 or more is the size the variable would need rather than a copy, so the clock
    // is used.
    if (length > 0 && length < std::size(given) && ReadDate(given, &date)) return date;
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return LocalDate{now.wYear, now.wMonth, now.wDay};
}

bool LocalCalendar::RegionIsIsrael() { return GetUserGeoID(GEOCLASS_NATION) == kIsrael; }
