// What is read on each Sabbath: the weekly portions of the Torah in their
// yearly cycle, joined in pairs where a year has too few free Sabbaths, a
// festival's reading where a festival falls on the Sabbath, and the special
// Sabbaths that change the closing reading and the haftarah.
#pragma once
#include <cstdint>
#include <vector>

// The two calendars differ where a festival's last day, kept only outside
// Israel, falls on a Sabbath. Stored as its number.
enum class PortionSchedule : uint32_t { Diaspora = 0, Israel = 1 };

// The portions in their order; Vezot HaBerakhah is read on Simchat Torah,
// never on a Sabbath.
constexpr uint8_t kPortionCount = 54;
enum PortionNumber : uint8_t {
    kBereshit = 0, kVayakhel = 21, kPekudei = 22, kTzav = 24, kShemini = 25, kTazria = 26, kMetzora = 27,
    kAchareiMot = 28, kKedoshim = 29, kBehar = 31, kBechukotai = 32, kBamidbar = 33, kNaso = 34,
    kChukat = 38, kBalak = 39, kPinchas = 40, kMatot = 41, kMasei = 42, kDevarim = 43, kVaetchanan = 44, kNitzavim = 50,
    kVayelech = 51, kHaazinu = 52, kVezotHaberakhah = 53
};

enum class Festival : uint8_t {
    None, RoshHashanah, YomKippur, Sukkot, SukkotIntermediate, ShminiAtzeret, SimchatTorah, Pesach,
    PesachIntermediate, PesachSeventh, PesachEighth, Shavuot, ShavuotSecond
};

// The special Sabbath a regular portion's Sabbath is, one at most: the
// four portions' Sabbaths and Chanukah come before a new month's. ThreeWeeks
// is Pinchas read after the seventeenth of Tammuz, with the first haftarah of
// the three weeks.
enum class SpecialSabbath : uint8_t {
    None, Shekalim, Zachor, Parah, HaChodesh, RoshChodesh, MacharChodesh, Shuva, ThreeWeeks, Chanukah
};

struct SabbathReading {
    int32_t Fixed;              // the Saturday, as fixed days
    Festival Feast;             // not None: no weekly portion is read
    uint8_t Portion;            // the first portion read
    uint8_t PortionCount;       // 1, 2 when joined, 0 on a festival
    SpecialSabbath Special;
    uint8_t ChanukahDay;        // 1-8 on Chanukah's Sabbaths
    bool SecondOfChanukah;      // Chanukah's second Sabbath
};

// Every Saturday from 1 Tishrei of the year to the day before the next.
std::vector<SabbathReading> SabbathsOfHebrewYear(int32_t year, PortionSchedule schedule);

// The Saturdays from the one on or after the day through count of them.
std::vector<SabbathReading> SabbathsFrom(int32_t fixed, uint32_t count, PortionSchedule schedule);
