// The readings record: the weekly portions with their seven readings,
// maftir and haftarot, the joined portions and the special Sabbaths'
// readings, written by the book builder from tools/book/weekly_readings.txt.
// Header-only, so that the builder, which links none of the core, writes
// with the layout the reader reads with.
//
// A count byte of entries, then each entry:
//   kind       a byte: kEntryPortion, kEntryJoined or kEntrySpecial
//   name       UTF-8 as printed, ended by a 0 byte
//   torah      a count byte, then that many ranges: a portion's seven
//              readings and maftir, a special Sabbath's maftir or none
//   haftarah   a count byte, then its pieces as ranges
//   sephardi   a count byte, then its pieces; none where the custom is the
//              same as the Ashkenazi
// A range is five bytes: the book's place in the canon (0 for Genesis), the
// first chapter and verse, the last chapter and verse.
#pragma once
#include <cstdint>

constexpr int kReadingsRecordId = 22100;

constexpr uint8_t kEntryPortion = 0;
constexpr uint8_t kEntryJoined = 1;
constexpr uint8_t kEntrySpecial = 2;
constexpr uint32_t kReadingRangeBytes = 5;
constexpr uint8_t kTorahReadings = 8;   // seven readings and maftir
