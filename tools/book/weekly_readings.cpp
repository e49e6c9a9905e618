/*
 * Builds the readings record from a line-based table. Each line is a kind word followed by
 * '|'-separated fields: a name, Torah ranges, and one or two haftarah range lists. LineReader
 * turns each range into five bytes, checked against the book's own chapter and verse counts, and
 * keeps the last named book so later ranges may leave it out. ReadingsRecord clears that book
 * before each list, so every list must name its first book. The first byte keeps a running count
 * of entries.
 */
#include "tools/book/weekly_readings.h"

#include <cstring>
#include <sstream>
#include <stdexcept>

#include "portions/readings_record.h"
#include "tools/palmdoc/record_container.h"
#include "tools/book/book_canon.h"

namespace {
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    // Trims space, tab and carriage return at both ends; an all-blank string gives "".
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, separator)) pieces.push_back(Trimmed(piece));
    return pieces;
}

struct LineReader {
    const std::vector<SourceBook>& Books;
    int LineNumber;
    int Book = -1;   // carried from one range to the next

    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("weekly_readings.txt line " + std::to_string(LineNumber) + ": " + what);
    }

    int VerseCount(int chapter) const {
        const SourceBook& book = Books.at(size_t(Book));
        // Chapters count from 1; a chapter outside the book has 0 verses, which makes every verse
        // in it fail the check in Range.
        return chapter >= 1 && size_t(chapter) <= book.Chapters.size()
                   ? int(book.Chapters[size_t(chapter - 1)].Verses.size())
                   : 0;
    }

    // "Gen 1:1-2:3", "2:4-19", "Jer 7:21-8:3", "3:4".
    void Range(std::string text, std::vector<uint8_t>* out) {
        // Text before a space is a book name, looked up among kCanonBooks' source names; with no
        // space, the book of the previous range is kept.
        const size_t space = text.find(' ');
        if (space != std::string::npos) {
            const std::string name = text.substr(0, space);
            Book = -1;
            for (size_t i = 0; i < kCanonBookCount; ++i)
                if (name == kCanonBooks[i].SourceName) Book = int(i);
            if (Book < 0) Fail("no book is called " + name);
            text = Trimmed(text.substr(space + 1));
        }
        if (Book < 0) Fail("a range names no book: " + text);
        int firstChapter = 0, firstVerse = 0, lastChapter = 0, lastVerse = 0;
        char tail = 0;
        // The trailing %c catches leftover text. "2:4-19" reads only 3 fields in the first form
        // and exactly 3 in the second, so it matches the second. "3:4x" reads 3 fields in the last
        // form instead of 2, so it fails.
        if (std::sscanf(text.c_str(), "%d:%d-%d:%d%c", &firstChapter, &firstVerse, &lastChapter, &lastVerse,
                        &tail) == 4) {
        } else if (std::sscanf(text.c_str(), "%d:%d-%d%c", &firstChapter, &firstVerse, &lastVerse, &tail) == 3) {
            lastChapter = firstChapter;
        } else if (std::sscanf(text.c_str(), "%d:%d%c", &firstChapter, &firstVerse, &tail) == 2) {
            lastChapter = firstChapter;
            lastVerse = firstVerse;
        } else {
            Fail("not a range: " + text);
        }
        // Both ends must be existing verses, and the range must not run backwards; a range ending
        // in a later chapter may end on any verse of it.
        if (firstVerse < 1 || firstVerse > VerseCount(firstChapter) || lastVerse < 1 ||
            lastVerse > VerseCount(lastChapter) || lastChapter < firstChapter ||
            (lastChapter == firstChapter && lastVerse < firstVerse))
            Fail(std::string(kCanonBooks[Book].SourceName) + " " + text + " is not in the book");
        // Each range is five bytes: the book's index in kCanonBooks, then the first chapter and
        // verse, then the last chapter and verse.
        for (int value : {Book, firstChapter, firstVerse, lastChapter, lastVerse}) out->push_back(uint8_t(value));
    }

    // Pieces separated by sep; "-" is none.
    void Ranges(const std::string& text, char separator, std::vector<uint8_t>* out) {
        // A list is a count byte followed by its ranges; "-" writes a count of 0.
        if (text == "-") {
            out->push_back(0);
            return;
        }
        const std::vector<std::string> pieces = Split(text, separator);
        out->push_back(uint8_t(pieces.size()));
        for (const std::string& piece : pieces) Range(piece, out);
    }
};
}  // namespace

BookRecord ReadingsRecord(const std::string& tableText, const std::vector<SourceBook>& books) {
    // data[0] counts the entries and is raised after each one.
    std::vector<uint8_t> data{0};
    std::istringstream in(tableText);
    std::string line;
    LineReader reader{books, 0};
    while (std::getline(in, line)) {
        ++reader.LineNumber;
        line = Trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find(' ');
        const std::string kind = line.substr(0, space);
        // The fields are the text after the kind word, split on '|': name, readings, then for a
        // portion or joined entry the maftir and the haftarah lists; a special entry has no maftir
        // field.
        const std::vector<std::string> fields = Split(line.substr(space == std::string::npos ? line.size() : space), '|');
        const bool special = kind == "special";
        if (kind != "portion" && kind != "joined" && !special) reader.Fail("no entry is a " + kind);
        if (fields.size() < 3 || fields.size() > 5 || (special && fields.size() > 4) || fields[0].empty())
            reader.Fail("an entry is a name, its readings and its haftarot");
        data.push_back(kind == "portion" ? kEntryPortion : kind == "joined" ? kEntryJoined : kEntrySpecial);
        data.insert(data.end(), fields[0].begin(), fields[0].end());
        data.push_back(0);
        // The book is cleared before the Torah list and again before each haftarah list below.
        reader.Book = -1;
        const size_t torahCount = data.size();
        if (special) {
            reader.Ranges(fields[1], ';', &data);
        } else {
            // Seven readings, then the maftir in the same book.
            reader.Ranges(fields[1] + "," + fields[2], ',', &data);
            if (data[torahCount] != kTorahReadings) reader.Fail("a portion has seven readings and a maftir");
        }
        const size_t haftarah = special ? 2 : 3;
        reader.Book = -1;
        reader.Ranges(fields[haftarah], ';', &data);
        reader.Book = -1;
        if (fields.size() > haftarah + 1) reader.Ranges(fields[haftarah + 1], ';', &data);
        else data.push_back(0);
        // The count byte wraps to 0 on the 256th entry, which is refused.
        if (++data[0] == 0) reader.Fail("too many entries");
    }
    std::vector<uint8_t> record = MakeRecord(data.data(), data.size(), 1, 1);
    return BookRecord{uint16_t(kReadingsRecordId), std::move(data), std::move(record)};
}
