// What the Weekly Portion dialog lists: a year of Sabbaths from this one, and
// the readings of the Sabbath chosen, as texts a reader reads. Hebrew is
// Unicode in reading order; the dialog draws it through the shaping engine.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "portions/hebrew_calendar.h"
#include "portions/portion_readings.h"
#include "portions/weekly_schedule.h"
#include "verses/verse_index.h"

struct SabbathRow {
    SabbathReading Sabbath;
    std::u16string CivilDate;    // "Saturday 12 December 2026"
    std::u16string HebrewDate;   // "ב׳ טבת תשפ״ז"
    std::u16string Reading;      // "מקץ", "ויקהל-פקודי" or a festival's name
    bool ReadsPortion;           // false on a festival
    VerseSpan Whole;             // the whole portion, when it reads one
};

struct ReadingRow {
    std::u16string Label;        // "ראשון" ... "שביעי", "מפטיר", "הפטרה"
    std::u16string Reference;    // "בראשית מא, א-יד"
    VerseSpan Span;              // where Go To goes: the first piece
};

// The Saturday on or after the day.
int32_t CurrentSabbath(int32_t today);

// The Sabbaths from the one on or after today through a full year after it.
std::vector<SabbathRow> YearOfSabbaths(const PortionReadings& readings, int32_t today, PortionSchedule schedule);

// The seven readings, maftir and haftarah of a Sabbath that reads a portion;
// none on a festival.
std::vector<ReadingRow> ReadingsOfSabbath(const PortionReadings& readings, const VerseIndex& index,
                                          const SabbathReading& sabbath, HaftarahCustom custom);

// "ב׳ טבת תשפ״ז": the day and the year as Hebrew numerals with geresh or
// gershayim, the thousands left out.
std::u16string HebrewDateText(const HebrewDate& date);
// "Saturday 12 December 2026".
std::u16string CivilDateText(int32_t fixed);
// The reference as the titles write it, Unicode in reading order; pieces
// after the first drop a book they share with the one before.
std::u16string ReferenceText(const VerseIndex& index, const std::vector<ReadingRange>& pieces);
