// Civil (Gregorian) and Hebrew dates as whole days, by exact arithmetic: no
// platform date is read. Days are counted as fixed day numbers, day 1 being
// Monday 1 January of the civil year 1.
#pragma once
#include <cstdint>

struct CivilDate {
    int32_t Year;
    int32_t Month;   // 1-12
    int32_t Day;
};

// Hebrew months are numbered from Nisan; a leap year's Adar I is 12 and its
// Adar II 13, a common year's Adar is 12.
enum HebrewMonth : int32_t {
    kNisan = 1, kIyar, kSivan, kTammuz, kAv, kElul, kTishrei, kCheshvan, kKislev, kTevet, kShevat,
    kAdar, kAdarII
};

struct HebrewDate {
    int32_t Year;    // anno mundi
    int32_t Month;   // HebrewMonth
    int32_t Day;
};

constexpr int32_t kSaturday = 6;   // Weekday's Saturday; Sunday is 0

int32_t FixedFromCivil(const CivilDate& date);
CivilDate CivilFromFixed(int32_t fixed);
int32_t Weekday(int32_t fixed);
// The Saturday on or after the day.
int32_t SaturdayOnOrAfter(int32_t fixed);

bool IsHebrewLeapYear(int32_t year);
// The day of 1 Tishrei of the year.
int32_t HebrewNewYear(int32_t year);
// 353-355 days, or 383-385 in a leap year.
int32_t HebrewYearLength(int32_t year);
int32_t HebrewMonthLength(int32_t year, int32_t month);
int32_t FixedFromHebrew(const HebrewDate& date);
HebrewDate HebrewFromFixed(int32_t fixed);
