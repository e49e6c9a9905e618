// The vowel points, accents and qere readings of the article a view shows,
// read from the article's marks records (view/mark_codes.h) and looked up by
// the offset of a byte of the article; and the text a right-to-left run of
// the article reads as with them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ArticleMarks {
    const uint8_t* Text = nullptr;  // the article bytes they were indexed over
    std::vector<uint8_t> Entries;   // the records' entries, parts joined
    // Per byte of the article: where its entry starts in Entries, or
    // kNoEntry for a byte that is no string's (format, layout, NUL).
    std::vector<uint32_t> EntryOf;
    // Per byte of the article: whether its block carries any mark, so that a
    // block drawn with marks draws maqaf and sof pasuq as the Hebrew signs
    // while titles keep their hyphens.
    std::vector<bool> BlockMarked;
};
constexpr uint32_t kNoEntry = 0xFFFFFFFF;

// Indexes entries over the article's size bytes; false, leaving marks empty,
// when they are not exactly one well-formed entry per string byte (a record
// of another article, cut or corrupt): the article is then shown in letters.
bool IndexArticleMarks(ArticleMarks* marks, const uint8_t* text, uint32_t size,
                       std::vector<uint8_t> entries);

// Whether the byte at offset belongs to a block that carries marks.
bool HasMarksAt(const ArticleMarks* marks, int32_t offset);

// The text of the article's right-to-left bytes [first, end) in reading order
// (the stored display order reversed byte by byte, each letter followed by
// its marks in the source's order and by what is inserted after it), with
// points only (level kShowPoints) or points and accents (kShowPointsAndAccents),
// in Unicode, or with kWindows1255Positions at the positions a face of that
// base has them. unitByte[i] is the article offset unit i belongs to.
void ComposeMarkedRun(const uint8_t* text, const ArticleMarks& marks, int32_t first, int32_t end,
                      uint32_t level, std::u16string* units, std::vector<int32_t>* unitByte);
