/*
 * Encodes the study records: one words record per article, one record of morphology codes, and the
 * dictionary split into size-capped parts behind an index record. CollectMorphCodes must run
 * first, because each word's two-byte head carries its morphology as an index into that sorted
 * table. AppendWord writes a word's lemma parts, its morpheme letters and any qere readings.
 * ArticleWordsRecord checks each verse's word count against its letter runs before appending.
 * AddStudyRecords also checks that no lemma number passes the dictionary's size.
 */
#include "tools/book/study_records.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "store/record_loader.h"
#include "study/study_records.h"
#include "tools/palmdoc/record_container.h"

namespace {

void AppendWord(std::vector<uint8_t>& out, const SourceWord& word, const MorphCodeTable& codes,
                int* highestNumber) {
    // A morph absent from the table makes Index.at below throw std::out_of_range rather than
    // std::runtime_error.
    if (word.Lemma.empty() || word.Morph.size() < 2) throw std::runtime_error("a word without lemma or morphology");
    std::vector<std::string> parts;
    // The lemma is cut at each '/', keeping empty pieces: "b/7225" gives "b" and "7225", and an
    // empty piece then fails the number check below.
    for (size_t start = 0;;) {
        const size_t slash = word.Lemma.find('/', start);
        parts.push_back(word.Lemma.substr(start, slash == std::string::npos ? slash : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (parts.size() > kWordLemmaPartsMask) throw std::runtime_error("a lemma of too many parts: " + word.Lemma);
    const uint16_t code = codes.Index.at(word.Morph);
    // The head is big-endian: morphology index in the low bits, part count shifted by
    // kWordLemmaPartsShift, and kWordHasQere when readings follow; the part count check above
    // keeps the count within its field.
    const uint16_t head = uint16_t(code | (parts.size() << kWordLemmaPartsShift) | (word.Qere.empty() ? 0 : kWordHasQere));
    out.push_back(uint8_t(head >> 8));
    out.push_back(uint8_t(head));
    for (const std::string& part : parts) {
        // A part that is a single lowercase letter is written as that one byte; every other part
        // must begin with a number.
        if (part.size() == 1 && part[0] >= 'a' && part[0] <= 'z') {
            out.push_back(uint8_t(part[0]));
            continue;
        }
        // A number, with or without its augment ("1254 a", "3068+").
        size_t digits = 0;
        while (digits < part.size() && part[digits] >= '0' && part[digits] <= '9') ++digits;
        const int number = digits ? std::stoi(part.substr(0, digits)) : 0;
        if (number <= 0 || number >= 0x8000) throw std::runtime_error("a lemma that is no number: " + word.Lemma);
        if (highestNumber) *highestNumber = std::max(*highestNumber, number);
        // Numbers take two bytes, with kLemmaNumberFlag merged into the high byte; 1254 (0x4E6) is
        // written as kLemmaNumberFlag | 0x04 and then 0xE6.
        out.push_back(uint8_t(kLemmaNumberFlag | (number >> 8)));
        out.push_back(uint8_t(number));
    }
    // All morpheme letters but the last are written, with no count before them.
    for (size_t k = 0; k + 1 < word.MorphemeLetters.size(); ++k) out.push_back(word.MorphemeLetters[k]);
    if (word.Qere.empty()) return;
    // A one-byte reading count follows. Each reading is then encoded as a word of its own, with no
    // nested readings or morpheme letters, followed by its pointed text and a zero.
    out.push_back(uint8_t(word.Qere.size()));
    for (const SourceWord& read : word.Qere) {
        SourceWord alone = read;
        alone.Qere.clear();
        alone.MorphemeLetters.clear();   // a reading's morphemes are in its text
        AppendWord(out, alone, codes, highestNumber);
        out.insert(out.end(), read.PointedText.begin(), read.PointedText.end());
        out.push_back(0);
    }
}

// Letter runs of a verse's text: its words.
size_t WordsInText(const std::string& text) {
    size_t words = 0;
    bool inWord = false;
    for (char c : text) {
        // Any byte other than space, maqaf '-' and sof pasuq ':' counts as a letter, so "ab-cd :"
        // holds two words.
        const bool letter = c != ' ' && c != '-' && c != ':';
        if (letter && !inWord) ++words;
        inWord = letter;
    }
    return words;
}

void AppendString(std::vector<uint8_t>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

BookRecord StudyRecord(int identifier, std::vector<uint8_t> data) {
    // MakeRecord reads data before data is moved into the BookRecord, which keeps both the raw
    // bytes and the made record.
    std::vector<uint8_t> record = MakeRecord(data.data(), data.size(), 1, 1);
    return BookRecord{uint16_t(identifier), std::move(data), std::move(record)};
}

}  // namespace

MorphCodeTable CollectMorphCodes(const std::vector<SourceBook>& books) {
    std::set<std::string> all;
    for (const SourceBook& book : books)
        for (const SourceChapter& chapter : book.Chapters)
            for (const SourceVerse& verse : chapter.Verses)
                for (const SourceWord& word : verse.Words) {
                    all.insert(word.Morph);
                    for (const SourceWord& read : word.Qere) all.insert(read.Morph);
                }
    // The set sorts the codes and drops duplicates, readings' codes included; the table may hold
    // at most kWordCodeMask + 1 codes, so each index fits the head's code field.
    if (all.size() > kWordCodeMask + 1u) throw std::runtime_error("too many morphology codes");
    MorphCodeTable table;
    table.Codes.assign(all.begin(), all.end());
    for (size_t i = 0; i < table.Codes.size(); ++i) table.Index[table.Codes[i]] = uint16_t(i);
    return table;
}

std::vector<uint8_t> ArticleWordsRecord(const std::vector<SourceBook>& books, const ArticleRange& article,
                                        const MorphCodeTable& codes, int* highestNumber) {
    std::vector<uint8_t> out;
    // The range's verse numbers serve directly as indices into Verses, from FirstVerse to
    // LastVerse inclusive; the record holds only words in order, with no verse boundaries.
    const SourceChapter& chapter = books[article.Book].Chapters[article.Chapter];
    for (size_t v = article.FirstVerse; v <= article.LastVerse; ++v) {
        const SourceVerse& verse = chapter.Verses[v];
        if (WordsInText(verse.Text) != verse.Words.size())
            throw std::runtime_error("a verse's words do not match its letters");
        for (const SourceWord& word : verse.Words) AppendWord(out, word, codes, highestNumber);
    }
    if (out.size() > kMaxRecordDataSize) throw std::runtime_error("an article's words outgrow a record");
    return out;
}

void AddStudyRecords(BuiltBook* book, const std::vector<SourceBook>& books,
                     const std::vector<LexiconEntry>& lexicon) {
    const MorphCodeTable codes = CollectMorphCodes(books);
    int highest = 0;
    // Article i's words go to record kWordsRecordBase + i + 1, and highest gathers the largest
    // lemma number over all articles and readings.
    for (size_t i = 0; i < book->Articles.size(); ++i)
        book->StudyRecords.push_back(StudyRecord(kWordsRecordBase + int(i) + 1,
                                                 ArticleWordsRecord(books, book->Articles[i], codes, &highest)));
    // ParseLexicon insists on entries numbered 1 to n, so the dictionary's size is its last
    // number.
    if (highest > int(lexicon.size()))
        throw std::runtime_error("the book uses Strong's number " + std::to_string(highest) +
                                 ", past the dictionary's last");

    std::vector<uint8_t> table;
    for (const std::string& code : codes.Codes) AppendString(table, code);
    book->StudyRecords.push_back(StudyRecord(kMorphCodesRecordId, std::move(table)));

    // Entries are packed in order, each as six zero-terminated strings, into parts no larger than
    // kMaxRecordDataSize; firsts holds each part's first entry number, beginning with 1.
    std::vector<std::vector<uint8_t>> parts(1);
    std::vector<int> firsts{1};
    for (const LexiconEntry& entry : lexicon) {
        std::vector<uint8_t> bytes;
        for (const std::string* field : {&entry.Headword, &entry.Transliteration, &entry.Pronunciation,
                                         &entry.Derivation, &entry.Explanation, &entry.Renderings})
            AppendString(bytes, *field);
        if (parts.back().size() + bytes.size() > kMaxRecordDataSize) {
            parts.emplace_back();
            firsts.push_back(entry.Number);
        }
        parts.back().insert(parts.back().end(), bytes.begin(), bytes.end());
    }
    if (parts.size() > size_t(kMaxLexiconParts)) throw std::runtime_error("the dictionary needs too many records");
    // The index record is the part count followed by each part's first number, all big-endian
    // 16-bit values. If part 0 holds entries 1 to 500, the next part starts at 501 and the index
    // reads 00 02 00 01 01 F5.
    std::vector<uint8_t> index{uint8_t(parts.size() >> 8), uint8_t(parts.size())};
    for (int first : firsts) {
        index.push_back(uint8_t(first >> 8));
        index.push_back(uint8_t(first));
    }
    book->StudyRecords.push_back(StudyRecord(kLexiconIndexRecordId, std::move(index)));
    // Parts are numbered from kLexiconRecordBase + 0, while the words records start at
    // kWordsRecordBase + 1.
    for (size_t k = 0; k < parts.size(); ++k)
        book->StudyRecords.push_back(StudyRecord(kLexiconRecordBase + int(k), std::move(parts[k])));
}
