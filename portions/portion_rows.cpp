/*
 * Turns Sabbath schedules and readings into display rows of UTF-16 text. YearOfSabbaths asks
 * weekly_schedule for 53 Sabbaths from the current one and pairs each with its civil date, Hebrew
 * date and portion name. ReadingsOfSabbath expands one Sabbath, through PortionOfSabbath, into
 * rows for the aliyot, maftir and haftarah, each with a reference text and a span to go to. Hebrew
 * numerals and references are converted from the letter codes to Unicode.
 */
#include "portions/portion_rows.h"

#include "platform/utf8_text.h"
#include "verses/article_verses.h"
#include "verses/verse_reference.h"
#include "view/letter_codes.h"

namespace {
// 364 / 7 + 1 gives 53 rows: the current Sabbath and the 52 after it.
constexpr int32_t kDaysOfAYear = 364;   // 52 weeks after this Sabbath

// A Hebrew numeral with its geresh (one letter) or gershayim (before the last).
std::u16string Numeral(uint32_t number) {
    // A single letter gets a geresh after it. Two or more letters get gershayim before the last
    // one. An empty result is returned unmarked.
    std::u16string letters = UnicodeOfLetters(HebrewNumeralText(number));
    if (letters.size() == 1) return letters + kUnicodeGeresh;
    if (letters.size() > 1) letters.insert(letters.size() - 1, 1, kUnicodeGershayim);
    return letters;
}

const char16_t* MonthName(int32_t year, int32_t month) {
    const bool leap = IsHebrewLeapYear(year);
    switch (month) {
        case kNisan:    return u"ניסן";
        case kIyar:     return u"אייר";
        case kSivan:    return u"סיון";
        case kTammuz:   return u"תמוז";
        case kAv:       return u"אב";
        case kElul:     return u"אלול";
        case kTishrei:  return u"תשרי";
        case kCheshvan: return u"חשון";
        case kKislev:   return u"כסלו";
        case kTevet:    return u"טבת";
        case kShevat:   return u"שבט";
        case kAdar:     return leap ? u"אדר א׳" : u"אדר";
        case kAdarII:   return u"אדר ב׳";
    }
    return u"";
}

constexpr const char16_t* kReadingLabels[] = {u"ראשון", u"שני", u"שלישי", u"רביעי", u"חמישי", u"שישי", u"שביעי"};

// Widens each byte on its own, which is only correct for ASCII text such as the English day and
// month names.
std::u16string Ascii(const std::string& text) { return std::u16string(text.begin(), text.end()); }
}  // namespace

// A Saturday gives itself, so on the Sabbath the list starts with that same day.
int32_t CurrentSabbath(int32_t today) { return SaturdayOnOrAfter(today); }

std::u16string HebrewDateText(const HebrewDate& date) {
    // Only the last three digits of the year are written: 5787 becomes the numeral for 787.
    return Numeral(uint32_t(date.Day)) + u" " + MonthName(date.Year, date.Month) + u" " +
           Numeral(uint32_t(date.Year % 1000));
}

std::u16string CivilDateText(int32_t fixed) {
    static const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    const CivilDate date = CivilFromFixed(fixed);
    // Weekday's 0 is Sunday and Month runs 1-12, so both index their tables directly.
    return Ascii(std::string(kDays[Weekday(fixed)]) + " " + std::to_string(date.Day) + " " +
                 kMonths[date.Month - 1] + " " + std::to_string(date.Year));
}

std::u16string ReferenceText(const VerseIndex& index, const std::vector<ReadingRange>& pieces) {
    std::u16string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const ReadingRange& piece = pieces[i];
        // Stops at the first piece whose book the index lacks and returns the pieces joined so
        // far.
        if (piece.Book >= index.Books.size()) return text;
        std::string reference = FormatReference(index, SpanOfReading(piece));
        // The formatted reference is taken to start with the book's name and one character after
        // it, so both are removed when the previous piece is in the same book.
        if (i > 0 && pieces[i - 1].Book == piece.Book) reference = reference.substr(index.Books[piece.Book].Name.size() + 1);
        text += (i ? u"; " : u"") + UnicodeOfLetters(reference);
    }
    return text;
}

std::vector<SabbathRow> YearOfSabbaths(const PortionReadings& readings, int32_t today, PortionSchedule schedule) {
    const int32_t first = CurrentSabbath(today);
    std::vector<SabbathRow> rows;
    for (const SabbathReading& sabbath : SabbathsFrom(first, kDaysOfAYear / 7 + 1, schedule)) {
        // The custom only affects the haftarah, which these rows do not show, so Ashkenazi is
        // fixed here.
        const SabbathPortion portion = PortionOfSabbath(readings, sabbath, HaftarahCustom::Ashkenazi);
        SabbathRow row{sabbath, CivilDateText(sabbath.Fixed), HebrewDateText(HebrewFromFixed(sabbath.Fixed)),
                       Utf16OfUtf8(portion.Name), !portion.Aliyot.empty(), {}};
        // Whole is left empty on a festival, where the portion has no ranges.
        if (row.ReadsPortion) row.Whole = SpanOfReading(portion.Whole);
        rows.push_back(row);
    }
    return rows;
}

std::vector<ReadingRow> ReadingsOfSabbath(const PortionReadings& readings, const VerseIndex& index,
                                          const SabbathReading& sabbath, HaftarahCustom custom) {
    const SabbathPortion portion = PortionOfSabbath(readings, sabbath, custom);
    std::vector<ReadingRow> rows;
    // A festival's Sabbath has no aliyot and gives no rows, maftir and haftarah included.
    if (portion.Aliyot.empty()) return rows;
    // The special's name is added only to the maftir and haftarah rows that it actually replaced.
    const std::u16string special = portion.Special.empty() ? u"" : u" (" + Utf16OfUtf8(portion.Special) + u")";
    for (size_t i = 0; i < portion.Aliyot.size() && i < std::size(kReadingLabels); ++i)
        rows.push_back({kReadingLabels[i], ReferenceText(index, {portion.Aliyot[i]}), SpanOfReading(portion.Aliyot[i])});
    // The span points to the first maftir piece. The reference text lists every piece.
    if (!portion.Maftir.empty())
        rows.push_back({u"מפטיר" + (portion.SpecialMaftir ? special : u""), ReferenceText(index, portion.Maftir),
                        SpanOfReading(portion.Maftir[0])});
    if (!portion.Haftarah.empty())
        rows.push_back({u"הפטרה" + (portion.SpecialHaftarah ? special : u""), ReferenceText(index, portion.Haftarah), SpanOfReading(portion.Haftarah[0])});
    return rows;
}
