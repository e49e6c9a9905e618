/*
 * Parses the readings record into lists of weekly portions, joined pairs and special Sabbaths,
 * then builds a Sabbath's full reading from one SabbathReading. Reader walks the record's bytes
 * with bounds checks, and ReadPortionReadings uses it to fill and check a PortionReadings.
 * BookPortionReadings loads the record once and keeps the result. PortionOfSabbath chooses the
 * portion or joined pair, takes seven aliyot and the maftir from its ranges, then lets a special
 * Sabbath replace the maftir and, outside some summer weeks, the haftarah.
 */
#include "portions/portion_readings.h"

#include "portions/readings_record.h"
#include "store/record_loader.h"

namespace {
// The entries the calendar needs: one per portion, seven joined pairs, and
// the specials (Chanukah's eight days counted as one each).
constexpr size_t kJoinedCount = 7;
// The specials before Chanukah are the eight SpecialSabbath values from Shekalim to ThreeWeeks,
// and Chanukah's eight days follow them.
constexpr size_t kSpecialCount = 8 + 8;
// Its order must match the record's joined entries, because JoinedStarting returns Joined[i] for
// the i-th portion listed here.
constexpr uint8_t kJoinedFirsts[kJoinedCount] = {kVayakhel, kTazria, kAchareiMot, kBehar, kChukat, kMatot, kNitzavim};

// A cursor over the record's bytes. Each reader returns false instead of reading past End, and At
// may already have moved when it does.
struct Reader {
    const uint8_t* At;
    const uint8_t* End;
    bool Byte(uint8_t* value) {
        if (At >= End) return false;
        *value = *At++;
        return true;
    }
    // A name has to end with a 0 byte before End. Without one, Text fails and leaves At at End.
    // The 0 byte is consumed but is not part of the text.
    bool Text(std::string* text) {
        const uint8_t* start = At;
        while (At < End && *At != 0) ++At;
        if (At >= End) return false;
        text->assign(reinterpret_cast<const char*>(start), size_t(At - start));
        ++At;
        return true;
    }
    bool Ranges(std::vector<ReadingRange>* ranges) {
        uint8_t count = 0;
        // Checks that all count ranges fit in the bytes left before it reads any of them. A count
        // of 3 needs 15 bytes.
        if (!Byte(&count) || size_t(End - At) < size_t(count) * kReadingRangeBytes) return false;
        for (uint8_t i = 0; i < count; ++i, At += kReadingRangeBytes) {
            const ReadingRange range{At[0], At[1], At[2], At[3], At[4]};
            // Rejects chapter or verse 0 and any range whose end comes before its start. The last
            // verse is compared only when both ends are in the same chapter.
            if (range.FirstChapter == 0 || range.FirstVerse == 0 || range.LastChapter < range.FirstChapter ||
                (range.LastChapter == range.FirstChapter && range.LastVerse < range.FirstVerse))
                return false;
            ranges->push_back(range);
        }
        return true;
    }
};

// The range from the first's start to the last's end (of one book).
ReadingRange Spanning(const ReadingRange& first, const ReadingRange& last) {
    // The book and start come from first and the end from last, so both must be in one book.
    return ReadingRange{first.Book, first.FirstChapter, first.FirstVerse, last.LastChapter, last.LastVerse};
}

const Reading* JoinedStarting(const PortionReadings& readings, uint8_t portion) {
    for (size_t i = 0; i < kJoinedCount; ++i)
        if (kJoinedFirsts[i] == portion) return &readings.Joined[i];
    return nullptr;
}

const Reading* SpecialReading(const PortionReadings& readings, const SabbathReading& sabbath) {
    if (sabbath.Special == SpecialSabbath::None) return nullptr;
    if (sabbath.Special == SpecialSabbath::Chanukah) {
        if (sabbath.ChanukahDay < 1 || sabbath.ChanukahDay > 8) return nullptr;
        // Chanukah day d maps to index 8 + d - 1 (Chanukah is 9 in the enum). Day 1 is Specials[8]
        // and day 8 is Specials[15], the last of the 16.
        return &readings.Specials[size_t(SpecialSabbath::Chanukah) - 1 + sabbath.ChanukahDay - 1];
    }
    // Shekalim, value 1, is Specials[0]. This depends on the specials being in the enum's order.
    return &readings.Specials[size_t(sabbath.Special) - 1];
}

const std::vector<ReadingRange>& HaftarahIn(const Reading& reading, HaftarahCustom custom) {
    // The Sephardi custom falls back to the Ashkenazi haftarah when the entry lists no Sephardi
    // pieces.
    return custom == HaftarahCustom::Sephardi && !reading.Sephardi.empty() ? reading.Sephardi : reading.Haftarah;
}
}  // namespace

bool ReadPortionReadings(const uint8_t* bytes, uint32_t length, PortionReadings* readings) {
    Reader reader{bytes, bytes + length};
    uint8_t count = 0;
    // The null check comes before the first read. The output is cleared only after that first byte
    // is read, so an empty record leaves it as it was.
    if (!bytes || !reader.Byte(&count)) return false;
    *readings = PortionReadings{};
    for (uint8_t i = 0; i < count; ++i) {
        uint8_t kind = 0;
        Reading reading;
        // Every entry must have at least one haftarah piece. A failure part way through leaves the
        // output partly filled, and the caller gets false.
        if (!reader.Byte(&kind) || !reader.Text(&reading.Name) || !reader.Ranges(&reading.Torah) ||
            !reader.Ranges(&reading.Haftarah) || !reader.Ranges(&reading.Sephardi) || reading.Haftarah.empty())
            return false;
        // Portions and joined pairs need exactly eight Torah ranges. PortionOfSabbath depends on
        // this when it reads Torah[7] without a check.
        if (kind != kEntrySpecial && reading.Torah.size() != kTorahReadings) return false;
        if (kind == kEntrySpecial && reading.Torah.size() > 1) return false;
        // A kind byte other than the three known kinds yields null and rejects the record.
        std::vector<Reading>* list = kind == kEntryPortion  ? &readings->Portions
                                     : kind == kEntryJoined ? &readings->Joined
                                     : kind == kEntrySpecial ? &readings->Specials
                                                             : nullptr;
        if (!list) return false;
        list->push_back(std::move(reading));
    }
    // Fails if bytes are left over or any list has the wrong count. With 54 portions, 7 pairs and
    // 16 specials, the count byte must be 77.
    return reader.At == reader.End && readings->Portions.size() == kPortionCount &&
           readings->Joined.size() == kJoinedCount && readings->Specials.size() == kSpecialCount;
}

const PortionReadings* BookPortionReadings() {
    // Kept for the life of the program. A failed read is cached as well: loaded is set first, so a
    // bad or missing record is never read again and every call returns null.
    static PortionReadings readings;
    static bool loaded = false, read = false;
    if (!loaded) {
        loaded = true;
        const std::vector<uint8_t> bytes = LoadRecordBytes(kReadingsRecordId);
        read = ReadPortionReadings(bytes.data(), uint32_t(bytes.size()), &readings);
    }
    return read ? &readings : nullptr;
}

SabbathPortion PortionOfSabbath(const PortionReadings& readings, const SabbathReading& sabbath,
                                HaftarahCustom custom) {
    SabbathPortion portion{};
    // A festival, a Sabbath with no portion assigned, or a portion number out of range gets only a
    // name. For a non-festival, FestivalName gives an empty string.
    if (sabbath.Feast != Festival::None || sabbath.PortionCount == 0 || sabbath.Portion >= kPortionCount) {
        portion.Name = FestivalName(sabbath.Feast);
        return portion;
    }
    const Reading* reading = &readings.Portions[sabbath.Portion];
    if (sabbath.PortionCount == 2) {
        // If no joined entry starts with the portion, the single portion's reading is used.
        const Reading* joined = JoinedStarting(readings, sabbath.Portion);
        if (joined) reading = joined;
    }
    portion.Name = reading->Name;
    // Torah holds eight ranges here: seven aliyot, then the maftir at index 7.
    portion.Aliyot.assign(reading->Torah.begin(), reading->Torah.begin() + 7);
    portion.Maftir.push_back(reading->Torah[7]);
    portion.Haftarah = HaftarahIn(*reading, custom);
    // Spans from the first aliyah's start to the seventh's end. For a pair, that runs across both
    // portions.
    portion.Whole = Spanning(reading->Torah[0], reading->Torah[6]);
    if (const Reading* special = SpecialReading(readings, sabbath)) {
        // A special with no Torah range keeps the portion's own maftir but can still change the
        // haftarah.
        portion.SpecialMaftir = !special->Torah.empty();
        if (portion.SpecialMaftir) portion.Maftir = special->Torah;
        // The haftarot of the three weeks are read on a new month's Sabbath
        // too, and those of consolation on the Sabbath before one.
        const bool threeWeeks = sabbath.Portion == kMatot || sabbath.Portion == kMasei;
        const bool consolation = sabbath.Portion >= kVaetchanan && sabbath.Portion <= kNitzavim;
        // Rosh Chodesh during Matot or Masei, and Machar Chodesh from Matot through Nitzavim, keep
        // the portion's haftarah. Every other special replaces it.
        if (!(threeWeeks && sabbath.Special == SpecialSabbath::RoshChodesh) &&
            !((threeWeeks || consolation) && sabbath.Special == SpecialSabbath::MacharChodesh)) {
            portion.Haftarah = HaftarahIn(*special, custom);
            portion.SpecialHaftarah = true;
        }
        // The special's name is set even when neither maftir nor haftarah changed, so callers test
        // SpecialMaftir and SpecialHaftarah to see what it affects.
        portion.Special = special->Name;
    }
    return portion;
}

VerseSpan SpanOfReading(const ReadingRange& range) {
    // The last field is 0 when the range stays in one chapter. Genesis 1:1-2:3 gives 2, and
    // Genesis 41:1-14 gives 0.
    return VerseSpan{range.Book, range.FirstChapter, range.FirstVerse, range.LastVerse,
                     range.LastChapter != range.FirstChapter ? range.LastChapter : uint8_t(0)};
}

const char* FestivalName(Festival feast) {
    switch (feast) {
        case Festival::RoshHashanah:       return "ראש השנה";
        case Festival::YomKippur:          return "יום כיפור";
        case Festival::Sukkot:             return "סוכות";
        case Festival::SukkotIntermediate: return "חול המועד סוכות";
        case Festival::ShminiAtzeret:      return "שמיני עצרת";
        case Festival::SimchatTorah:       return "שמחת תורה";
        case Festival::Pesach:             return "פסח";
        case Festival::PesachIntermediate: return "חול המועד פסח";
        case Festival::PesachSeventh:      return "שביעי של פסח";
        case Festival::PesachEighth:       return "אחרון של פסח";
        case Festival::Shavuot:            return "שבועות";
        // Its second day is printed with the same name as the first.
        case Festival::ShavuotSecond:      return "שבועות";
        case Festival::None:               break;
    }
    // Festival::None, and any value not in the switch, gives an empty name.
    return "";
}
