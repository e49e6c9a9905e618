/*
 * Converts between civil dates, Hebrew dates and fixed day numbers, where fixed day 1 is 1 January
 * of civil year 1. Every conversion passes through fixed days. The Hebrew side places each new
 * year with ElapsedDays and YearLengthCorrection, and month lengths follow from the year's length.
 */
#include "portions/hebrew_calendar.h"

namespace {
// 1 Tishrei of the year 1 (a Monday of the Julian year 3761 before the era), as
// fixed days.
constexpr int32_t kHebrewEpoch = -1373427;

// Rounds toward negative infinity so that days before an epoch stay right. For example,
// FloorDiv(-1, 7) is -1 and Mod(-1, 7) is 6, where / and % would give 0 and -1.
int32_t FloorDiv(int64_t a, int64_t b) { return int32_t(a >= 0 ? a / b : -((-a + b - 1) / b)); }
int32_t Mod(int64_t a, int64_t b) { return int32_t(a - int64_t(FloorDiv(a, b)) * b); }

bool IsCivilLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days from the epoch to the molad of Tishrei, put off a day when the molad
// falls on a Sunday, Wednesday or Friday.
int32_t ElapsedDays(int32_t year) {
    const int64_t months = FloorDiv(235LL * year - 234, 19);
    const int64_t parts = 12084 + 13753 * months;
    const int32_t days = int32_t(29 * months + FloorDiv(parts, 25920));
    return Mod(3LL * (days + 1), 7) < 3 ? days + 1 : days;
}

// The further day the new year is put off so that no year has 356 or 382
// days.
int32_t YearLengthCorrection(int32_t year) {
    const int32_t before = ElapsedDays(year - 1), at = ElapsedDays(year), after = ElapsedDays(year + 1);
    if (after - at == 356) return 2;
    if (at - before == 382) return 1;
    return 0;
}

int32_t LastMonthOf(int32_t year) { return IsHebrewLeapYear(year) ? kAdarII : kAdar; }
}  // namespace

int32_t FixedFromCivil(const CivilDate& date) {
    const int32_t prior = date.Year - 1;
    int32_t fixed = 365 * prior + FloorDiv(prior, 4) - FloorDiv(prior, 100) + FloorDiv(prior, 400);
    fixed += FloorDiv(367LL * date.Month - 362, 12);
    if (date.Month > 2) fixed -= IsCivilLeapYear(date.Year) ? 1 : 2;
    return fixed + date.Day;
}

CivilDate CivilFromFixed(int32_t fixed) {
    const int32_t d0 = fixed - 1;
    const int32_t n400 = FloorDiv(d0, 146097), d1 = Mod(d0, 146097);
    const int32_t n100 = d1 / 36524, d2 = d1 % 36524;
    const int32_t n4 = d2 / 1461, d3 = d2 % 1461;
    const int32_t n1 = d3 / 365;
    int32_t year = 400 * n400 + 100 * n100 + 4 * n4 + n1;
    // A fourth 100-year block or a fourth 1-year block is 31 December of a leap year. That day
    // belongs to the year counted so far, not the next one.
    if (!(n100 == 4 || n1 == 4)) ++year;
    const int32_t priorDays = fixed - FixedFromCivil(CivilDate{year, 1, 1});
    const int32_t correction = fixed < FixedFromCivil(CivilDate{year, 3, 1}) ? 0 : IsCivilLeapYear(year) ? 1 : 2;
    // The March correction makes the months fit a 367-day pattern. For 1 March of a common year,
    // priorDays is 59 and correction is 2, and (12*61+373)/367 gives 3.
    const int32_t month = FloorDiv(12LL * (priorDays + correction) + 373, 367);
    return CivilDate{year, month, fixed - FixedFromCivil(CivilDate{year, month, 1}) + 1};
}

int32_t Weekday(int32_t fixed) { return Mod(fixed, 7); }

int32_t SaturdayOnOrAfter(int32_t fixed) { return fixed + Mod(kSaturday - Weekday(fixed), 7); }

bool IsHebrewLeapYear(int32_t year) { return Mod(7LL * year + 1, 19) < 7; }

int32_t HebrewNewYear(int32_t year) { return kHebrewEpoch + ElapsedDays(year) + YearLengthCorrection(year); }

int32_t HebrewYearLength(int32_t year) { return HebrewNewYear(year + 1) - HebrewNewYear(year); }

int32_t HebrewMonthLength(int32_t year, int32_t month) {
    switch (month) {
        case kIyar: case kTammuz: case kElul: case kTevet: case kAdarII: return 29;
        case kAdar: return IsHebrewLeapYear(year) ? 30 : 29;
        // A year's length ends in 5 only for 355 or 385 days, which lengthens Cheshvan. A length
        // ending in 3 (353 or 383) shortens Kislev.
        case kCheshvan: return HebrewYearLength(year) % 10 == 5 ? 30 : 29;
        case kKislev: return HebrewYearLength(year) % 10 == 3 ? 29 : 30;
    }
    return 30;
}

int32_t FixedFromHebrew(const HebrewDate& date) {
    int32_t fixed = HebrewNewYear(date.Year) + date.Day - 1;
    if (date.Month < kTishrei) {
        // Months numbered below Tishrei come after it within the year. So a date in one of them
        // first adds Tishrei through the last Adar, then Nisan up to its own month.
        for (int32_t m = kTishrei; m <= LastMonthOf(date.Year); ++m) fixed += HebrewMonthLength(date.Year, m);
        for (int32_t m = kNisan; m < date.Month; ++m) fixed += HebrewMonthLength(date.Year, m);
    } else {
        for (int32_t m = kTishrei; m < date.Month; ++m) fixed += HebrewMonthLength(date.Year, m);
    }
    return fixed;
}

HebrewDate HebrewFromFixed(int32_t fixed) {
    int32_t year = FloorDiv(int64_t(fixed - kHebrewEpoch) * 98496, 35975351) + 1;
    while (HebrewNewYear(year) > fixed) --year;
    while (HebrewNewYear(year + 1) <= fixed) ++year;
    int32_t month = kTishrei;
    int32_t start = HebrewNewYear(year);
    for (;;) {
        const int32_t length = HebrewMonthLength(year, month);
        if (fixed < start + length) break;
        start += length;
        // After the year's last month, Adar or Adar II, the walk goes on in Nisan.
        month = month == LastMonthOf(year) ? kNisan : month + 1;
    }
    return HebrewDate{year, month, fixed - start + 1};
}
