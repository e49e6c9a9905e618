// The readings of the weekly portions and of the special Sabbaths, read from
// the readings record on first use.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "portions/weekly_schedule.h"
#include "verses/verse_index.h"

// Verses of one book, possibly over several chapters. Book is the book's
// place in the canon, Genesis 0.
struct ReadingRange {
    uint8_t Book;
    uint8_t FirstChapter;
    uint8_t FirstVerse;
    uint8_t LastChapter;
    uint8_t LastVerse;
};

struct Reading {
    std::string Name;                      // UTF-8, as printed
    std::vector<ReadingRange> Torah;       // seven readings and maftir; a special's maftir or none
    std::vector<ReadingRange> Haftarah;    // Ashkenazi
    std::vector<ReadingRange> Sephardi;    // where it differs, else empty
};

struct PortionReadings {
    std::vector<Reading> Portions;   // kPortionCount of them, in order
    std::vector<Reading> Joined;     // in the order of the portions they start with
    std::vector<Reading> Specials;   // SpecialSabbath's order from Shekalim; Chanukah by day, 8 of them
};

// Reads the record's bytes; false when they are not well formed or lack an
// entry the calendar needs.
bool ReadPortionReadings(const uint8_t* bytes, uint32_t length, PortionReadings* readings);

// The book's readings, or null when their record cannot be had.
const PortionReadings* BookPortionReadings();

enum class HaftarahCustom : uint32_t { Ashkenazi = 0, Sephardi = 1 };

// What a Sabbath reads in full: its name as printed, the seven readings and
// maftir, and the haftarah in the custom. A festival's Sabbath has only a
// name.
struct SabbathPortion {
    std::string Name;                      // UTF-8
    std::vector<ReadingRange> Aliyot;      // seven, or none on a festival
    std::vector<ReadingRange> Maftir;      // one range, or none
    std::vector<ReadingRange> Haftarah;
    ReadingRange Whole;                    // the whole portion (both, when joined)
    std::string Special;                   // the special Sabbath's name, UTF-8, or empty
    bool SpecialMaftir;                    // the maftir is the special Sabbath's
    bool SpecialHaftarah;                  // and so is the haftarah
};

SabbathPortion PortionOfSabbath(const PortionReadings& readings, const SabbathReading& sabbath,
                                HaftarahCustom custom);

// The range as the verse index's span (its books are in the canon's order).
VerseSpan SpanOfReading(const ReadingRange& range);

// The festival's name as printed, UTF-8.
const char* FestivalName(Festival feast);
