/*
 * Builds an article's marks records from the same strings ArticleMarkup stores. It walks that
 * markup string by string and gives the title and the verse range one empty entry per byte. For
 * each verse it splits the verse's stored entries, puts empty entries first for the verse number
 * and its space, and reverses them to match the string's display order. The whole entries are then
 * packed greedily into parts no larger than a record's data.
 */
#include "tools/book/article_marks.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/book/article_markup.h"
#include "tools/book/hebrew_numerals.h"
#include "tools/palmdoc/record_container.h"
#include "view/mark_codes.h"

namespace {

// The entries of a verse's string, split one per byte, in reading order.
std::vector<std::string> SplitEntries(const std::string& entries, size_t bytes) {
    std::vector<std::string> split;
    split.reserve(bytes);
    // Entries are cut without decoding them: mark bytes run until kNoMarks or a byte with
    // kLastMarkFlag, and an entry whose stopping byte is kInsertionStart goes on through the zero
    // that ends its inserted text.
    for (size_t i = 0; i < entries.size();) {
        const size_t start = i;
        uint8_t byte = uint8_t(entries[i++]);
        while (byte != kNoMarks && !(byte & kLastMarkFlag)) {
            if (i >= entries.size()) throw std::runtime_error("a mark entry cut short");
            byte = uint8_t(entries[i++]);
        }
        if (byte == kInsertionStart) {
            while (i < entries.size() && entries[i] != 0) ++i;
            if (i >= entries.size()) throw std::runtime_error("an inserted text cut short");
            ++i;
        }
        split.push_back(entries.substr(start, i - start));
    }
    // The count must equal the text's length so that each entry lines up with one letter code; for
    // example, a 30-byte text whose entries split into 29 pieces throws here.
    if (split.size() != bytes) throw std::runtime_error("a verse's marks do not match its letters");
    return split;
}

// Adds one single-byte kNoMarks entry per byte, for strings that carry no marks.
void AppendUnmarked(std::vector<std::string>& entries, size_t bytes) {
    entries.insert(entries.end(), bytes, std::string(1, char(kNoMarks)));
}

}  // namespace

std::vector<std::vector<uint8_t>> ArticleMarksParts(const std::vector<SourceBook>& books,
                                                    const ArticleRange& article) {
    // Every string of the markup, in stored order: the title, the verse
    // range, then each verse's number, a space and its text, all turned to
    // display order, the verse's entries with them.
    const std::vector<uint8_t> markup = ArticleMarkup(books, article);
    std::vector<std::string> entries;
    size_t offset = 0;
    size_t block = 0;
    const SourceChapter& chapter = books[article.Book].Chapters[article.Chapter];
    // Each string's text begins two bytes after its offset and ends at a zero byte; a zero where
    // the next string would begin, or the end of the markup, stops the walk.
    while (offset < markup.size() && markup[offset] != 0) {
        const size_t stringStart = offset + 2;
        size_t end = stringStart;
        while (markup[end] != 0) ++end;
        const size_t length = end - stringStart;
        // Blocks 0 and 1 are the title and the verse range; block b from 2 on is verse FirstVerse
        // + b - 2 of the article's chapter.
        if (block < 2) {
            AppendUnmarked(entries, length);
        } else {
            const SourceVerse& verse = chapter.Verses[article.FirstVerse + block - 2];
            // The verse string holds the numeral, one space and the text, so a 2-byte numeral with
            // a 30-byte text must give a length of 33.
            const size_t numberLength = HebrewNumeral(verse.Number).size() + 1;
            if (numberLength + verse.Text.size() != length)
                throw std::runtime_error("a verse block is not its number and text");
            std::vector<std::string> reading = SplitEntries(verse.Marks, verse.Text.size());
            // The number's entries go first in reading order; copying the vector backwards then
            // puts the text's entries first and the number's last, in the byte order of the
            // display-order string.
            reading.insert(reading.begin(), numberLength, std::string(1, char(kNoMarks)));
            entries.insert(entries.end(), reading.rbegin(), reading.rend());
        }
        offset = end + 1;
        ++block;
    }

    std::vector<std::vector<uint8_t>> parts(1);
    for (const std::string& entry : entries) {
        // A part is closed when the next entry would overflow it, so no entry is split across
        // records; with no entries, the single empty part is returned.
        if (parts.back().size() + entry.size() > kMaxRecordDataSize) parts.emplace_back();
        parts.back().insert(parts.back().end(), entry.begin(), entry.end());
    }
    if (parts.size() > size_t(kMaxMarksParts)) throw std::runtime_error("an article's marks need too many records");
    return parts;
}
