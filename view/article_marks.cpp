/*
 * Checks a marks record against an article, indexes it, and rebuilds the marked reading text of a
 * right-to-left run. IndexArticleMarks walks the article's strings and gives each string byte the
 * start of its entry, measured by EntryEnd. It also flags each block that carries any mark.
 * ComposeMarkedRun walks a run's bytes backwards and emits each letter through LetterUnit, then
 * the entry's marks and any insertion through AppendInsertion, each filtered by Shown. The units
 * and unitByte vectors grow and shrink in step, so unit i maps to one article offset.
 */
#include "view/article_marks.h"

#include "view/letter_codes.h"
#include "view/mark_codes.h"

namespace {

constexpr char16_t kFirstLetter = 0x05D0;
constexpr uint8_t kSpace = 0x20;

// The end of the entry starting at at, or 0 when it runs past the entries or
// holds a code that is none.
size_t EntryEnd(const std::vector<uint8_t>& entries, size_t at) {
    const size_t size = entries.size();
    // A valid end is at least at + 1, so the 0 returned for failure cannot be mistaken for an end.
    if (at >= size) return 0;
    if (entries[at] == kNoMarks) return at + 1;
    while (at < size) {
        const uint8_t byte = entries[at++];
        // An insertion runs to a 0 byte, and the entry ends just after that 0. An unknown code
        // inside it, or no 0 before the end of entries, fails.
        if (byte == kInsertionStart) {
            while (at < size && entries[at] != 0) {
                const uint8_t inserted = entries[at++];
                const bool known = IsMarkValue(inserted) || inserted == kInsertionSpace ||
                                   inserted == kInsertionOpen || inserted == kInsertionClose ||
                                   (inserted >= kFirstLetterCode && inserted <= kLastLetterCode);
                if (!known) return 0;
            }
            return at < size ? at + 1 : 0;
        }
        // A byte with bit 7 set, or whose low bits name no mark value, is rejected. The byte
        // carrying kLastMarkFlag ends the entry just after itself: marks at 5 and 6 with the flag
        // on 6 give an end of 7.
        if (!IsMarkValue(byte & kMarkValueMask) || (byte & 0x80)) return 0;
        if (byte & kLastMarkFlag) return at;
    }
    // Marks that run to the end of entries without a last flag fail.
    return 0;
}

char16_t LetterUnit(uint8_t code, bool marked) {
    // Letter codes map in order from kFirstLetter, so kFirstLetterCode + 3 gives kFirstLetter + 3.
    if (code >= kFirstLetterCode && code <= kLastLetterCode) return char16_t(kFirstLetter + (code - kFirstLetterCode));
    // Only in blocks that carry marks do '-' and ':' become maqaf and sof pasuq; unmarked blocks
    // such as titles keep them as they are.
    if (marked && code == '-') return char16_t(kMaqaf);
    if (marked && code == ':') return char16_t(kSofPasuq);
    // Stored right to left in display order: a bracket reads the other way.
    switch (code) {
        case '(': return u')';
        case ')': return u'(';
        case '[': return u']';
        case ']': return u'[';
        default: return char16_t(code);
    }
}

bool Shown(char32_t mark, uint32_t level) {
    // kOmitExtraordinaryDots hides 0x05C4 and 0x05C5 at any level. Otherwise cantillation shows
    // only from kShowPointsAndAccents up, and every other mark always shows.
    if ((level & kOmitExtraordinaryDots) && (mark == 0x05C4 || mark == 0x05C5)) return false;
    return (level & kMarksShownMask) >= kShowPointsAndAccents || !IsCantillation(mark);
}

// The text inserted after a letter, from its first byte to its 0, as shown
// at level: with points only, a paseq or reversed nun goes with the space
// before it.
void AppendInsertion(const uint8_t* inserted, uint32_t level, int32_t byte, std::u16string* units,
                     std::vector<int32_t>* unitByte) {
    auto add = [&](char16_t unit) {
        units->push_back(unit);
        unitByte->push_back(byte);
    };
    for (; *inserted; ++inserted) {
        const uint8_t code = *inserted;
        if (code == kInsertionSpace) {
            const uint8_t next = inserted[1];
            // A space followed by a word sign that the level hides is dropped together with that
            // sign, so no space is left where the sign would stand.
            if (IsMarkValue(next) && !Shown(MarkCharacter(next), level) && IsWordSign(MarkCharacter(next))) {
                ++inserted;
                continue;
            }
            add(u' ');
        } else if (IsMarkValue(code)) {
            if (Shown(MarkCharacter(code), level)) add(char16_t(MarkCharacter(code)));
        } else if (code == kInsertionOpen || code == kInsertionClose) {
            add(char16_t(code));
        } else {
            // Any other code is taken as a letter code, since EntryEnd admits only letter codes
            // besides the kinds handled above.
            add(char16_t(kFirstLetter + (code - kFirstLetterCode)));
        }
    }
}

// The units at the positions a face of the Windows-1255 base has them; what
// such a face has no place for is left out.
void MoveToWindows1255Positions(std::u16string* units, std::vector<int32_t>* unitByte) {
    size_t kept = 0;
    for (size_t i = 0; i < units->size(); ++i) {
        const char16_t unit = Windows1255Unit((*units)[i]);
        // Compacts in place: units that Windows1255Unit maps to 0 are dropped, and unitByte moves
        // with them so the pairing holds.
        if (unit == 0) continue;
        (*units)[kept] = unit;
        (*unitByte)[kept] = (*unitByte)[i];
        ++kept;
    }
    units->resize(kept);
    unitByte->resize(kept);
}

}  // namespace

bool IndexArticleMarks(ArticleMarks* marks, const uint8_t* text, uint32_t size,
                       std::vector<uint8_t> entries) {
    *marks = ArticleMarks{};
    std::vector<uint32_t> entryOf(size, kNoEntry);
    std::vector<bool> blockMarked(size, false);
    size_t at = 0;
    uint32_t offset = 0;
    // Each block is two header bytes and then a NUL-terminated string, and a 0 where a block's
    // first byte would be ends the walk. For the bytes F L 'a' 'b' 0 0, string bytes 2 and 3 take
    // one entry each, and offset moves to 5, where the walk stops.
    while (offset < size && text[offset] != 0) {
        const uint32_t stringStart = offset + 2;
        uint32_t end = stringStart;
        while (end < size && text[end] != 0) ++end;
        // A string with no terminating 0 within size fails.
        if (end >= size) return false;
        bool marked = false;
        for (uint32_t byte = stringStart; byte < end; ++byte) {
            const size_t next = EntryEnd(entries, at);
            // Every string byte needs its own well-formed entry, taken in order from at.
            if (next == 0) return false;
            entryOf[byte] = uint32_t(at);
            marked = marked || entries[at] != kNoMarks;
            at = next;
        }
        if (marked)
            for (uint32_t byte = stringStart; byte < end; ++byte) blockMarked[byte] = true;
        offset = end + 1;
    }
    // Entries left over also fail, because the record must cover the article exactly.
    if (at != entries.size()) return false;
    marks->Text = text;
    marks->Entries = std::move(entries);
    marks->EntryOf = std::move(entryOf);
    marks->BlockMarked = std::move(blockMarked);
    return true;
}

bool HasMarksAt(const ArticleMarks* marks, int32_t offset) {
    return marks && offset >= 0 && size_t(offset) < marks->BlockMarked.size() && marks->BlockMarked[size_t(offset)];
}

void ComposeMarkedRun(const uint8_t* text, const ArticleMarks& marks, int32_t first, int32_t end,
                      uint32_t level, std::u16string* units, std::vector<int32_t>* unitByte) {
    units->clear();
    unitByte->clear();
    const int32_t indexed = int32_t(marks.EntryOf.size());
    // Walking from end - 1 down to first turns the stored display order into reading order. Bytes
    // past the index, and NUL bytes, are skipped.
    for (int32_t byte = end - 1; byte >= first; --byte) {
        if (byte >= indexed || text[byte] == 0) continue;
        const bool marked = marks.BlockMarked[size_t(byte)];
        units->push_back(LetterUnit(text[byte], marked));
        unitByte->push_back(byte);
        const uint32_t entry = marks.EntryOf[size_t(byte)];
        // A byte outside any string, or a space, gets only its letter unit; a space's entry is
        // never read.
        if (entry == kNoEntry || text[byte] == kSpace) continue;
        // An entry of kNoMarks yields nothing. Otherwise marks are read up to the one carrying
        // kLastMarkFlag, or up to an insertion, which ends the entry.
        for (size_t at = entry; at < marks.Entries.size() && marks.Entries[at] != kNoMarks; ++at) {
            const uint8_t code = marks.Entries[at];
            if (code == kInsertionStart) {
                AppendInsertion(&marks.Entries[at + 1], level, byte, units, unitByte);
                break;
            }
            const char32_t mark = MarkCharacter(code & kMarkValueMask);
            if (Shown(mark, level)) {
                units->push_back(char16_t(mark));
                unitByte->push_back(byte);
            }
            if (code & kLastMarkFlag) break;
        }
    }
    if (level & kWindows1255Positions) MoveToWindows1255Positions(units, unitByte);
}
