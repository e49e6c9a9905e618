/*
 * Works out the Hebrew year's Saturdays and what each one reads. SabbathsOfHebrewYear marks
 * festivals and special Sabbaths, then splits the free Sabbaths into five stretches bounded by
 * Simchat Torah, Pesach, Shavuot and the Sabbath before 9 Av. ReadStretch hands out a stretch's
 * portions in order, joining pairs when there are too few Sabbaths. Each stretch after autumn
 * starts at the portion the one before it stopped at. SabbathsFrom joins the lists of successive
 * years, so a run can cross the new year.
 */
#include "portions/weekly_schedule.h"

#include <algorithm>

#include "portions/hebrew_calendar.h"

namespace {
// The pairs a year may join, each named by its first portion.
constexpr uint8_t kBeforePesachJoins[] = {kVayakhel};
// ReadStretch takes the joins in this order, so when the spring stretch needs only one join, it
// joins Tazria-Metzora first.
constexpr uint8_t kBeforeShavuotJoins[] = {kTazria, kAchareiMot, kBehar};
constexpr uint8_t kBeforeAvJoins[] = {kMatot, kChukat};
// Outside Israel the second days count as festivals as well. Tishrei 16 and Nisan 16 are then the
// festival itself, and in Israel they are intermediate days. Israel's Simchat Torah falls on
// Tishrei 22 and is returned as ShminiAtzeret.
Festival FestivalOn(const HebrewDate& date, PortionSchedule schedule) {
    const bool diaspora = schedule == PortionSchedule::Diaspora;
    if (date.Month == kTishrei) {
        if (date.Day <= 2) return Festival::RoshHashanah;
        if (date.Day == 10) return Festival::YomKippur;
        if (date.Day == 15 || (diaspora && date.Day == 16)) return Festival::Sukkot;
        if (date.Day >= 16 && date.Day <= 21) return Festival::SukkotIntermediate;
        if (date.Day == 22) return Festival::ShminiAtzeret;
        if (date.Day == 23 && diaspora) return Festival::SimchatTorah;
    } else if (date.Month == kNisan) {
        if (date.Day == 15 || (diaspora && date.Day == 16)) return Festival::Pesach;
        if (date.Day >= 16 && date.Day <= 20) return Festival::PesachIntermediate;
        if (date.Day == 21) return Festival::PesachSeventh;
        if (date.Day == 22 && diaspora) return Festival::PesachEighth;
    } else if (date.Month == kSivan) {
        if (date.Day == 6) return Festival::Shavuot;
        if (date.Day == 7 && diaspora) return Festival::ShavuotSecond;
    }
    return Festival::None;
}

// A stretch of free Sabbaths and the portions read on them: the count of
// portions beyond the Sabbaths is joined, the pairs taken in their order; a
// stretch of more Sabbaths than portions reads on into the next one's.
struct Stretch {
    // Points into the year's sabbaths vector, which must not grow after these pointers are taken.
    std::vector<SabbathReading*> Sabbaths;
    uint8_t First;
    uint8_t Last;   // inclusive
};

// Returns the portion the next stretch starts with.
uint8_t ReadStretch(const Stretch& stretch, const uint8_t* joins, size_t joinCount, bool lastJoined) {
    const int32_t portions = stretch.Last - stretch.First + 1;
    // The number of pairs to join. Say winter runs Bereshit to Tzav (25 portions) over 24 free
    // Sabbaths: 1 is needed, so Vayakhel-Pekudei is joined. With as many Sabbaths as portions, or
    // more, none is joined.
    int32_t needed = portions - int32_t(stretch.Sabbaths.size()) - (lastJoined ? 1 : 0);
    std::vector<uint8_t> joined;
    for (size_t i = 0; i < joinCount && int32_t(joined.size()) < needed; ++i)
        if (joins[i] >= stretch.First && joins[i] < stretch.Last) joined.push_back(joins[i]);
    uint8_t portion = stretch.First;
    for (SabbathReading* sabbath : stretch.Sabbaths) {
        // A Sabbath past Haazinu is not given a portion. It keeps PortionCount 0 and so reads no
        // portion.
        if (portion >= kVezotHaberakhah) break;
        const bool join = std::find(joined.begin(), joined.end(), portion) != joined.end() ||
                          (lastJoined && portion + 1 == stretch.Last);
        sabbath->Portion = portion;
        sabbath->PortionCount = join ? 2 : 1;
        portion = uint8_t(portion + sabbath->PortionCount);
    }
    return portion;
}

bool ReadsNoPortion(const SabbathReading& sabbath) { return sabbath.Feast != Festival::None; }

SpecialSabbath SpecialOf(int32_t fixed, int32_t year) {
    const HebrewDate date = HebrewFromFixed(fixed);
    const int32_t adar = IsHebrewLeapYear(year) ? kAdarII : kAdar;
    // The last Saturday on or before a day.
    auto lastSaturdayBy = [](int32_t day) { return SaturdayOnOrAfter(day - 6); };
    const int32_t chodesh = lastSaturdayBy(FixedFromHebrew(HebrewDate{year, kNisan, 1}));
    // Adar here is Adar II in a leap year. The checks run in order, so Shekalim through Chanukah
    // take precedence over a new month.
    if (fixed == lastSaturdayBy(FixedFromHebrew(HebrewDate{year, adar, 1}))) return SpecialSabbath::Shekalim;
    if (fixed == lastSaturdayBy(FixedFromHebrew(HebrewDate{year, adar, 13}))) return SpecialSabbath::Zachor;
    if (fixed == chodesh - 7) return SpecialSabbath::Parah;
    if (fixed == chodesh) return SpecialSabbath::HaChodesh;
    if (date.Month == kTishrei && date.Day >= 3 && date.Day <= 9) return SpecialSabbath::Shuva;
    const int32_t chanukah = FixedFromHebrew(HebrewDate{year, kKislev, 25});
    if (fixed >= chanukah && fixed < chanukah + 8) return SpecialSabbath::Chanukah;
    // Day 30 is the first day of a two-day new month, and day 29 is the Sabbath just before a new
    // month.
    if (date.Day == 1 || date.Day == 30) return SpecialSabbath::RoshChodesh;
    if (date.Day == 29) return SpecialSabbath::MacharChodesh;
    return SpecialSabbath::None;
}
}  // namespace

std::vector<SabbathReading> SabbathsOfHebrewYear(int32_t year, PortionSchedule schedule) {
    const int32_t start = HebrewNewYear(year), end = HebrewNewYear(year + 1);
    std::vector<SabbathReading> sabbaths;
    for (int32_t day = SaturdayOnOrAfter(start); day < end; day += 7) {
        SabbathReading sabbath{};
        sabbath.Fixed = day;
        sabbath.Feast = FestivalOn(HebrewFromFixed(day), schedule);
        // A festival's Sabbath gets no special, and its Portion and PortionCount stay 0 from the
        // zero initializer.
        if (sabbath.Feast == Festival::None) sabbath.Special = SpecialOf(day, year);
        if (sabbath.Special == SpecialSabbath::Chanukah) {
            const int32_t first = FixedFromHebrew(HebrewDate{year, kKislev, 25});
            sabbath.ChanukahDay = uint8_t(day - first + 1);
            // Eight days hold two Sabbaths only when the first falls on day 1, which puts the
            // second on day 8.
            sabbath.SecondOfChanukah = sabbath.ChanukahDay == 8;
        }
        sabbaths.push_back(sabbath);
    }

    const int32_t simchatTorah = FixedFromHebrew(HebrewDate{year, kTishrei, 22});
    const int32_t pesach = FixedFromHebrew(HebrewDate{year, kNisan, 15});
    const int32_t shavuot = FixedFromHebrew(HebrewDate{year, kSivan, 6});
    const int32_t tishaBeAv = FixedFromHebrew(HebrewDate{year, kAv, 9});
    // The Saturday on or before 9 Av. The summer stretch runs through it.
    const int32_t chazon = SaturdayOnOrAfter(tishaBeAv - 6);
    const bool leap = IsHebrewLeapYear(year);
    const int32_t newYearDay = Weekday(start);
    const int32_t nextNewYearDay = Weekday(end);

    // The autumn: Vayelech when the year before left it, then Haazinu.
    Stretch autumn{{}, uint8_t(newYearDay == 1 || newYearDay == 2 ? kVayelech : kHaazinu), kHaazinu};
    Stretch winter{{}, kBereshit, uint8_t(leap ? kMetzora : kTzav)};
    Stretch spring{{}, uint8_t(winter.Last + 1), kBamidbar};
    Stretch summer{{}, kNaso, kDevarim};
    // When the next 1 Tishrei falls on Thursday or Saturday, elul ends at Vayelech, and
    // Nitzavim-Vayelech is joined below.
    Stretch elul{{}, kVaetchanan, nextNewYearDay == 4 || nextNewYearDay == 6 ? kVayelech : kNitzavim};
    for (SabbathReading& sabbath : sabbaths) {
        if (ReadsNoPortion(sabbath)) continue;
        const int32_t day = sabbath.Fixed;
        Stretch* stretch = day < simchatTorah ? &autumn
                           : day < pesach     ? &winter
                           : day < shavuot    ? &spring
                           : day <= chazon    ? &summer
                                              : &elul;
        stretch->Sabbaths.push_back(&sabbath);
    }
    ReadStretch(autumn, nullptr, 0, false);
    // Spring starts wherever winter stopped. When winter has more Sabbaths than portions, spring's
    // start moves past Tzav or Metzora.
    spring.First = ReadStretch(winter, kBeforePesachJoins, std::size(kBeforePesachJoins), false);
    // Israel's Sabbath after a festival's last day kept only outside Israel
    // is one more in its stretch: a pair fewer is joined there, or the
    // reading runs on into the next stretch.
    summer.First = ReadStretch(spring, kBeforeShavuotJoins, std::size(kBeforeShavuotJoins), false);
    // Summer starts where spring stopped, which replaces the Naso it was built with.
    ReadStretch(summer, kBeforeAvJoins, std::size(kBeforeAvJoins), false);
    ReadStretch(elul, nullptr, 0, elul.Last == kVayelech);
    const int32_t seventeenthOfTammuz = FixedFromHebrew(HebrewDate{year, kTammuz, 17});
    // A single Pinchas after 17 Tammuz becomes ThreeWeeks, replacing any special set before it,
    // such as Rosh Chodesh.
    for (SabbathReading& sabbath : sabbaths)
        if (sabbath.PortionCount == 1 && sabbath.Portion == kPinchas && sabbath.Fixed > seventeenthOfTammuz)
            sabbath.Special = SpecialSabbath::ThreeWeeks;
    return sabbaths;
}

std::vector<SabbathReading> SabbathsFrom(int32_t fixed, uint32_t count, PortionSchedule schedule) {
    const int32_t first = SaturdayOnOrAfter(fixed);
    // Starts with the Hebrew year of the first Saturday. Earlier Saturdays in that year are
    // dropped by the test below.
    int32_t year = HebrewFromFixed(first).Year;
    std::vector<SabbathReading> wanted;
    // Each year's list comes after the one before it, so the result stays in date order. A count
    // of 0 gives an empty list.
    while (wanted.size() < count) {
        for (const SabbathReading& sabbath : SabbathsOfHebrewYear(year, schedule))
            if (sabbath.Fixed >= first && wanted.size() < count) wanted.push_back(sabbath);
        ++year;
    }
    return wanted;
}
