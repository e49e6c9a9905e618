// The calendar and the weekly readings against an independent calendar and
// table (tests/reference, installed with the tests), and the readings'
// references against the book's own verse index.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "portions/hebrew_calendar.h"
#include "platform/calendar_port.h"
#include "platform/ports.h"
#include "portions/portion_readings.h"
#include "portions/portion_rows.h"
#include "portions/portion_settings.h"
#include "portions/weekly_schedule.h"
#include "tests/fakes/memory_settings_store.h"
#include "tests/unit/built_book_records.h"
#include "tools/book/book_canon.h"
#include "verses/verse_index.h"
#include "verses/verse_quote.h"

namespace {

std::vector<std::string> ReferenceLines(const char* name) {
    const std::string path = std::string(ORVENDEL_BOOK_BUILD_DIR) + "/calendar-reference/" + name;
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

CivilDate ParseCivil(const std::string& text) {
    CivilDate date{};
    std::sscanf(text.c_str(), "%d-%d-%d", &date.Year, &date.Month, &date.Day);
    return date;
}

// What the reference writes for a Sabbath: "festival", "9" or "21+22".
std::string ReadingText(const SabbathReading& sabbath) {
    if (sabbath.Feast != Festival::None) return "festival";
    std::string text = std::to_string(sabbath.Portion);
    if (sabbath.PortionCount == 2) text += "+" + std::to_string(sabbath.Portion + 1);
    return text;
}

std::map<int32_t, SabbathReading> SabbathsOfCivilYears(int32_t first, int32_t last, PortionSchedule schedule) {
    std::map<int32_t, SabbathReading> byDay;
    const int32_t from = HebrewFromFixed(FixedFromCivil({first, 1, 1})).Year;
    const int32_t to = HebrewFromFixed(FixedFromCivil({last, 12, 31})).Year;
    for (int32_t year = from; year <= to; ++year)
        for (const SabbathReading& sabbath : SabbathsOfHebrewYear(year, schedule)) byDay[sabbath.Fixed] = sabbath;
    return byDay;
}

}  // namespace

TEST(HebrewCalendar, KnownDatesAndEveryYearTypeFrom1900To2200) {
    // 12 December 2026 is 2 Tevet 5787; 14 May 1948 is 5 Iyar 5708; 1
    // Tishrei 5785 was 3 October 2024; 29 February 2000 was 23 Adar I 5760.
    struct Known { CivilDate Civil; HebrewDate Hebrew; };
    for (const Known& known : {Known{{2026, 12, 12}, {5787, kTevet, 2}}, Known{{1948, 5, 14}, {5708, kIyar, 5}},
                               Known{{2024, 10, 3}, {5785, kTishrei, 1}}, Known{{2000, 2, 29}, {5760, kAdar, 23}}}) {
        const HebrewDate hebrew = HebrewFromFixed(FixedFromCivil(known.Civil));
        EXPECT_EQ(hebrew.Year, known.Hebrew.Year);
        EXPECT_EQ(hebrew.Month, known.Hebrew.Month);
        EXPECT_EQ(hebrew.Day, known.Hebrew.Day);
        EXPECT_EQ(FixedFromHebrew(hebrew), FixedFromCivil(known.Civil));
    }
    EXPECT_EQ(Weekday(FixedFromCivil({2026, 12, 11})), 5);   // a Friday
    // Every one of the fourteen kinds of year (its length and the weekday of
    // its new year) occurs, and no other.
    std::set<std::pair<int32_t, int32_t>> kinds;
    for (int32_t year = 5660; year <= 5961; ++year) {
        const int32_t day = FixedFromCivil(CivilFromFixed(HebrewNewYear(year)));
        EXPECT_EQ(day, HebrewNewYear(year));
        kinds.insert({HebrewYearLength(year), Weekday(HebrewNewYear(year))});
    }
    EXPECT_EQ(kinds.size(), 14u);
    for (const auto& kind : kinds) {
        EXPECT_TRUE(kind.second == 1 || kind.second == 2 || kind.second == 4 || kind.second == 6);
        EXPECT_TRUE((kind.first >= 353 && kind.first <= 355) || (kind.first >= 383 && kind.first <= 385));
    }
}

// 5778 (2017-18), a common year: Pesach's eighth day, 7 April 2018, is a
// Sabbath outside Israel only; Israel reads Shemini and keeps a week ahead
// until Behar and Bechukotai, which it reads apart and the diaspora joins.
TEST(WeeklySchedule, PesachsEighthDayOnASabbathSplitsTheSchedulesUntilBeharBechukotai) {
    const auto diaspora = SabbathsOfCivilYears(2018, 2018, PortionSchedule::Diaspora);
    const auto israel = SabbathsOfCivilYears(2018, 2018, PortionSchedule::Israel);
    auto on = [](const std::map<int32_t, SabbathReading>& year, int32_t month, int32_t day) {
        return ReadingText(year.at(FixedFromCivil({2018, month, day})));
    };
    EXPECT_EQ(on(diaspora, 4, 7), "festival");
    EXPECT_EQ(on(israel, 4, 7), std::to_string(kShemini));
    EXPECT_EQ(on(diaspora, 4, 14), std::to_string(kShemini));
    EXPECT_EQ(on(israel, 5, 5), std::to_string(kBehar));
    EXPECT_EQ(on(israel, 5, 12), std::to_string(kBechukotai));
    EXPECT_EQ(on(diaspora, 5, 12), std::to_string(kBehar) + "+" + std::to_string(kBechukotai));
    EXPECT_EQ(on(diaspora, 5, 19), on(israel, 5, 19));   // Bamidbar, together again
    EXPECT_TRUE(IsHebrewLeapYear(5779) && !IsHebrewLeapYear(5778));
}

// Every Saturday of 1900-2200: its Hebrew date and what is read on it in both
// schedules, against the independent calendar.
TEST(WeeklySchedule, EverySaturdayFrom1900To2200ReadsAsTheReferenceInBothSchedules) {
    const std::vector<std::string> lines = ReferenceLines("sabbaths.txt");
    ASSERT_GT(lines.size(), 15000u) << "the reference calendar was not installed with the tests";
    const auto diaspora = SabbathsOfCivilYears(1900, 2200, PortionSchedule::Diaspora);
    const auto israel = SabbathsOfCivilYears(1900, 2200, PortionSchedule::Israel);
    size_t checked = 0, differing = 0, different = 0;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string civil, expectDiaspora, expectIsrael;
        HebrewDate hebrew{};
        in >> civil >> hebrew.Year >> hebrew.Month >> hebrew.Day >> expectDiaspora >> expectIsrael;
        const int32_t day = FixedFromCivil(ParseCivil(civil));
        ASSERT_EQ(Weekday(day), kSaturday) << civil;
        const HebrewDate mine = HebrewFromFixed(day);
        ASSERT_TRUE(mine.Year == hebrew.Year && mine.Month == hebrew.Month && mine.Day == hebrew.Day) << civil;
        const std::string gotDiaspora = ReadingText(diaspora.at(day)), gotIsrael = ReadingText(israel.at(day));
        EXPECT_EQ(gotDiaspora, expectDiaspora) << civil << " outside Israel, year " << hebrew.Year;
        EXPECT_EQ(gotIsrael, expectIsrael) << civil << " in Israel, year " << hebrew.Year;
        if (gotDiaspora != expectDiaspora || gotIsrael != expectIsrael) ++different;
        if (expectDiaspora != expectIsrael) ++differing;
        ++checked;
    }
    std::printf("Saturdays checked: %zu, twice each (%zu where the schedules differ); differences: %zu\n", checked,
                differing, different);
}

namespace {
// The reference's book names, as the canon abbreviates them.
const std::map<std::string, std::string> kReferenceBooks = {
    {"Genesis", "Gen"}, {"Exodus", "Exod"}, {"Leviticus", "Lev"}, {"Numbers", "Num"}, {"Deuteronomy", "Deut"},
    {"Joshua", "Josh"}, {"Judges", "Judg"}, {"I_Samuel", "1Sam"}, {"II_Samuel", "2Sam"}, {"I_Kings", "1Kgs"},
    {"II_Kings", "2Kgs"}, {"Isaiah", "Isa"}, {"Jeremiah", "Jer"}, {"Ezekiel", "Ezek"}, {"Hosea", "Hos"},
    {"Joel", "Joel"}, {"Amos", "Amos"}, {"Obadiah", "Obad"}, {"Jonah", "Jonah"}, {"Micah", "Mic"},
    {"Nahum", "Nah"}, {"Habakkuk", "Hab"}, {"Zephaniah", "Zeph"}, {"Haggai", "Hag"}, {"Zechariah", "Zech"},
    {"Malachi", "Mal"}};

// Ranges as the reference writes them: "Genesis|41:1|41:14;..." ("-" for none).
std::string RangesText(const std::vector<ReadingRange>& ranges) {
    if (ranges.empty()) return "-";
    std::string text;
    for (const ReadingRange& range : ranges) {
        if (!text.empty()) text += ";";
        text += std::string(kCanonBooks[range.Book].SourceName) + "|" + std::to_string(range.FirstChapter) + ":" +
                std::to_string(range.FirstVerse) + "|" + std::to_string(range.LastChapter) + ":" +
                std::to_string(range.LastVerse);
    }
    return text;
}

std::string InCanonNames(std::string text) {
    std::string out;
    std::istringstream pieces(text);
    for (std::string piece; std::getline(pieces, piece, ';');) {
        const size_t bar = piece.find('|');
        std::string book = piece.substr(0, bar);
        for (char& c : book) if (c == ' ') c = '_';
        const auto found = kReferenceBooks.find(book);
        if (!out.empty()) out += ";";
        out += (found == kReferenceBooks.end() ? book : found->second) + (bar == std::string::npos ? "" : piece.substr(bar));
    }
    return out;
}

class WeeklyReadings : public BuiltBookTest {};
}  // namespace

// Every portion's (and joined pair's) seven readings, maftir and both
// haftarot, then the maftir and haftarah of every Saturday of 1900-2200 that
// reads a weekly portion, against the independent table; every range lies
// in the book's verse index.
TEST_F(WeeklyReadings, EveryReadingAsTheReferenceTableAndInsideTheVerseIndex) {
    const std::vector<std::string> lines = ReferenceLines("readings.txt");
    ASSERT_GT(lines.size(), 10000u) << "the reference readings were not installed with the tests";
    const PortionReadings* readings = BookPortionReadings();
    ASSERT_NE(readings, nullptr);
    const VerseIndex* index = BookVerseIndex();
    ASSERT_NE(index, nullptr);
    auto inIndex = [&](const std::vector<ReadingRange>& ranges) {
        for (const ReadingRange& range : ranges)
            if (ArticleHoldingVerse(*index, range.Book, range.FirstChapter, range.FirstVerse) == 0 ||
                ArticleHoldingVerse(*index, range.Book, range.LastChapter, range.LastVerse) == 0)
                return false;
        return true;
    };
    size_t readingsChecked = 0, portionsSeen = 0, joinedSeen = 0;
    const auto sabbaths = SabbathsOfCivilYears(1900, 2200, PortionSchedule::Diaspora);
    std::map<std::string, size_t> differingSabbaths;
    size_t sabbathsChecked = 0;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "portion") {
            size_t number = 0;
            std::string name;
            in >> number >> name;
            const bool joined = portionsSeen++ >= kPortionCount;   // the pairs follow the portions
            const Reading& reading = joined ? readings->Joined.at(joinedSeen++) : readings->Portions.at(number);
            for (size_t k = 0; k < kTorahReadings; ++k) {
                std::string expected;
                in >> expected;
                // Vezot HaBerakhah is read on Simchat Torah with the festival's maftir.
                if (number == kVezotHaberakhah && k == kTorahReadings - 1) continue;
                EXPECT_EQ(RangesText({reading.Torah[k]}), InCanonNames(expected)) << name << " reading " << k + 1;
            }
            std::string haftarah, sephardi;
            in >> haftarah >> sephardi;
            EXPECT_EQ(RangesText(reading.Haftarah), InCanonNames(haftarah)) << name;
            EXPECT_EQ(RangesText(reading.Sephardi.empty() ? reading.Haftarah : reading.Sephardi),
                      InCanonNames(sephardi)) << name << " (Sephardi)";
            EXPECT_TRUE(inIndex(reading.Torah) && inIndex(reading.Haftarah) && inIndex(reading.Sephardi)) << name;
            readingsChecked += kTorahReadings + reading.Haftarah.size() + reading.Sephardi.size();
        } else if (kind == "sabbath") {
            std::string civil, maftir, haftarah, sephardi, reason, rest;
            in >> civil >> maftir >> haftarah >> sephardi >> reason;
            std::getline(in, rest);
            reason += rest;
            const SabbathReading& sabbath = sabbaths.at(FixedFromCivil(ParseCivil(civil)));
            if (sabbath.Feast != Festival::None) continue;
            const SabbathPortion ashkenazi = PortionOfSabbath(*readings, sabbath, HaftarahCustom::Ashkenazi);
            const SabbathPortion sephardic = PortionOfSabbath(*readings, sabbath, HaftarahCustom::Sephardi);
            ++sabbathsChecked;
            if (RangesText(ashkenazi.Maftir) != InCanonNames(maftir) ||
                RangesText(ashkenazi.Haftarah) != InCanonNames(haftarah) ||
                RangesText(sephardic.Haftarah) != InCanonNames(sephardi))
                ++differingSabbaths[reason];
        }
    }
    EXPECT_EQ(joinedSeen, readings->Joined.size());
    for (const Reading& special : readings->Specials)
        EXPECT_TRUE(inIndex(special.Torah) && inIndex(special.Haftarah) && inIndex(special.Sephardi)) << special.Name;
    std::printf("readings checked: %zu; Sabbaths' maftir and haftarah checked: %zu\n", readingsChecked, sabbathsChecked);
    // Where customs differ the reader keeps one: the haftarah of Shabbat
    // HaGadol, Shabbat Shuva's second piece, the haftarah a special Sabbath
    // displaced, and the new month's verses added to the three weeks'.
    const std::set<std::string> kept = {
        "Shabbat HaGadol", "Shabbat Shuva (with Vayeilech)", "Shabbat Shuva (with Ha'azinu)",
        "Kedoshim following Special Shabbat", "Ki Teitzei with 3rd Haftarah of Consolation",
        "Masei on Shabbat Rosh Chodesh", "Matot-Masei on Shabbat Rosh Chodesh"};
    for (const auto& [reason, count] : differingSabbaths) {
        std::printf("  kept where customs differ: %zu (%s)\n", count, reason.c_str());
        EXPECT_TRUE(kept.count(reason)) << reason;
    }
}

// The Sabbath of 12 December 2026 reads Miketz: the whole portion quoted over
// its chapters, each chapter's first verse after its chapter's line, and its
// first reading within one chapter.
TEST_F(WeeklyReadings, ThePortionOfASabbathQuotesOverItsChaptersWithBothEnds) {
    const PortionReadings* readings = BookPortionReadings();
    const VerseIndex* index = BookVerseIndex();
    ASSERT_TRUE(readings && index);
    const std::vector<SabbathReading> sabbaths =
        SabbathsFrom(FixedFromCivil({2026, 12, 11}), 1, PortionSchedule::Diaspora);
    ASSERT_EQ(sabbaths.size(), 1u);
    EXPECT_EQ(sabbaths[0].Fixed, FixedFromCivil({2026, 12, 12}));
    const SabbathPortion miketz = PortionOfSabbath(*readings, sabbaths[0], HaftarahCustom::Ashkenazi);
    EXPECT_EQ(miketz.Name, "מקץ");
    EXPECT_EQ(miketz.Special, "חנוכה ח");   // Chanukah's eighth day and second Sabbath
    ASSERT_EQ(miketz.Haftarah.size(), 1u);
    EXPECT_EQ(RangesText(miketz.Haftarah), "1Kgs|7:40|7:50");

    const std::u16string whole = QuoteVerses(*index, SpanOfReading(miketz.Whole));
    const std::u16string ending = u"(בראשית מא, א-מד, יז)";
    ASSERT_GE(whole.size(), ending.size());
    EXPECT_EQ(whole.substr(whole.size() - ending.size()), ending);
    EXPECT_EQ(whole.find(u"פרק מא\r\nא "), 0u);   // it starts at its chapter's first verse
    EXPECT_NE(whole.find(u"\r\nפרק מב\r\nא "), std::u16string::npos);
    EXPECT_NE(whole.find(u"\r\nפרק מד\r\nא "), std::u16string::npos);
    size_t lines = 0;
    for (size_t at = whole.find(u"\r\n"); at != std::u16string::npos; at = whole.find(u"\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 57u + 38u + 34u + 17u + 4u);   // its verses and its four chapters' lines

    const std::u16string first = QuoteVerses(*index, SpanOfReading(miketz.Aliyot[0]));
    EXPECT_EQ(first.substr(first.size() - 17), u"(בראשית מא, א-יד)");
    EXPECT_EQ(first.find(u"פרק"), std::u16string::npos);
}

namespace {
class FixedCalendar : public CalendarPort {
public:
    LocalDate Today() override { return Date; }
    bool RegionIsIsrael() override { return Israel; }
    LocalDate Date{2026, 12, 11};
    bool Israel = false;
};
}  // namespace

// On Friday 11 December 2026 the dialog lists a year from Saturday the 12th,
// Miketz first; its readings as the titles write them, the special Sabbath's
// haftarah named; the schedule follows the region until one is stored.
TEST_F(WeeklyReadings, TheDialogsRowsFromAFridayAndTheStoredChoices) {
    const PortionReadings* readings = BookPortionReadings();
    const VerseIndex* index = BookVerseIndex();
    ASSERT_TRUE(readings && index);
    const int32_t friday = FixedFromCivil({2026, 12, 11});
    const std::vector<SabbathRow> rows = YearOfSabbaths(*readings, friday, PortionSchedule::Diaspora);
    ASSERT_EQ(rows.size(), 53u);
    EXPECT_EQ(rows[0].CivilDate, u"Saturday 12 December 2026");
    EXPECT_EQ(rows[0].HebrewDate, u"ב׳ טבת תשפ״ז");
    EXPECT_EQ(rows[0].Reading, u"מקץ");
    EXPECT_EQ(rows.back().CivilDate, u"Saturday 11 December 2027");
    EXPECT_EQ(YearOfSabbaths(*readings, friday + 1, PortionSchedule::Diaspora)[0].Sabbath.Fixed, friday + 1);
    // Pesach 5787 in April 2027: a festival's row and no readings; Vayakhel
    // and Pekudei read together.
    bool festival = false, joined = false;
    for (const SabbathRow& row : rows) {
        if (row.Reading == u"חול המועד פסח") {
            festival = true;
            EXPECT_TRUE(ReadingsOfSabbath(*readings, *index, row.Sabbath, HaftarahCustom::Ashkenazi).empty());
        }
        joined |= row.Reading == u"ויקהל-פקודי";
    }
    EXPECT_TRUE(festival);
    EXPECT_FALSE(joined);   // 5787 is a leap year: they are read apart
    const std::vector<ReadingRow> miketz =
        ReadingsOfSabbath(*readings, *index, rows[0].Sabbath, HaftarahCustom::Ashkenazi);
    ASSERT_EQ(miketz.size(), 9u);
    EXPECT_EQ(miketz[0].Label, u"ראשון");
    EXPECT_EQ(miketz[0].Reference, u"בראשית מא, א-יד");
    EXPECT_EQ(miketz[3].Reference, u"בראשית מא, נג-מב, יח");
    EXPECT_EQ(miketz[7].Label, u"מפטיר (חנוכה ח)");
    EXPECT_EQ(miketz[7].Reference, u"במדבר ז, נד-ח, ד");
    EXPECT_EQ(miketz[8].Label, u"הפטרה (חנוכה ח)");
    EXPECT_EQ(miketz[8].Reference, u"מלכים א ז, מ-נ");
    // A haftarah of two pieces names its book once.
    SabbathReading tzav{};
    tzav.Portion = kTzav;
    tzav.PortionCount = 1;
    EXPECT_EQ(ReadingsOfSabbath(*readings, *index, tzav, HaftarahCustom::Ashkenazi).back().Reference,
              u"ירמיהו ז, כא-ח, ג; ט, כב-כג");

    MemorySettingsStore store;
    FixedCalendar calendar;
    SettingsStore* savedStore = Ports.Store;
    CalendarPort* savedCalendar = Ports.Calendar;
    Ports.Store = &store;
    Ports.Calendar = &calendar;
    EXPECT_EQ(StoredPortionSchedule(), PortionSchedule::Diaspora);
    calendar.Israel = true;
    EXPECT_EQ(StoredPortionSchedule(), PortionSchedule::Israel);
    StorePortionSchedule(PortionSchedule::Diaspora);
    EXPECT_EQ(StoredPortionSchedule(), PortionSchedule::Diaspora);   // stored, the region no longer counts
    EXPECT_EQ(StoredHaftarahCustom(), HaftarahCustom::Ashkenazi);
    StoreHaftarahCustom(HaftarahCustom::Sephardi);
    EXPECT_EQ(StoredHaftarahCustom(), HaftarahCustom::Sephardi);
    Ports.Store = savedStore;
    Ports.Calendar = savedCalendar;
}
