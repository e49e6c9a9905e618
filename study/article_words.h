// The words of one article with what the source says of each: where each
// lies in the article's bytes, its lemma parts, its morphology code and its
// morphemes' letters, and the reading of a ketiv with a qere. Read from the
// article's words record; every walk stays inside the record and the text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "study/study_data.h"
#include "study/study_records.h"

// A lemma part: a prefix particle's letter (b c d i k l m s) or a Strong's
// number (Prefix 0).
struct LemmaPart {
    char Prefix;
    uint16_t Number;
};

struct AnalysedWord {
    uint16_t Code;                          // into the codes table
    std::vector<LemmaPart> Lemma;
    std::vector<uint8_t> MorphemeLetters;   // letters of each morpheme, reading order (a word's)
    std::string PointedText;                // a reading's, '/' between morphemes
    std::vector<AnalysedWord> Qere;         // the words read in its place
};

// Where a word lies: its bytes First..Last (display order, inclusive; it
// reads from Last down), the verse it is in and its analysis.
struct PlacedWord {
    uint16_t First;
    uint16_t Last;
    uint16_t Verse;
    uint32_t Entry;   // offset of its entry in the record
};

struct ArticleWords {
    std::vector<PlacedWord> Words;   // verse block after verse block, each in reading order
    std::vector<uint8_t> Record;
};

// The words of the article's verse blocks, in order: a word is a run of
// letters after the verse's number.
std::vector<PlacedWord> WordPlaces(const uint8_t* text, uint32_t size);

// Checks that the record holds one well-formed entry per word of the text
// and places them; false (words empty) when it does not.
bool ReadArticleWords(const uint8_t* text, uint32_t size, std::vector<uint8_t> record, const MorphCodes& codes,
                      ArticleWords* words);
// The words record of article n through the record source and the text;
// false when either cannot be had or they disagree.
bool LoadArticleWords(uint16_t article, const uint8_t* text, uint32_t size, ArticleWords* words);

// A placed word's analysis.
AnalysedWord AnalysisOf(const ArticleWords& words, const PlacedWord& word, const MorphCodes& codes);
// The word whose bytes hold offset, or null.
const PlacedWord* WordAt(const ArticleWords& words, int32_t offset);

// Walks one entry from *at, handing what it holds to visit: Code(code) first,
// then Part(part) for each lemma part, Letters(letters) with the letters of
// its morphemes but the last, and for each word read in its place
// Reading(), that word's Code and Parts, and Text(text, count) with its
// pointed text. False when it runs past length or is malformed; *at is then
// left as it was.
template <typename Visitor>
bool WalkWordEntry(const uint8_t* bytes, uint32_t length, uint32_t* at, const MorphCodes& codes, bool reading,
                   Visitor& visit);

// Walks one entry from at, filling analysis; false when it runs past the end
// or is malformed.
bool ReadWordEntry(const uint8_t* bytes, uint32_t length, uint32_t* at, const MorphCodes& codes,
                   AnalysedWord* analysis);

// Calls visit(word, number) for each Strong's number of each entry of a
// record (the written word's, not its reading's), in order, word being the
// entry's index; false on malformed bytes.
template <typename Visit>
bool ForEachLemmaNumber(const std::vector<uint8_t>& record, const MorphCodes& codes, Visit visit) {
    struct Numbers {
        Visit& Found;
        uint32_t Word = 0;
        bool InReading = false;
        void Code(uint16_t) {}
        void Part(LemmaPart part) {
            if (part.Number && !InReading) Found(Word, part.Number);
        }
        void Letters(uint8_t) {}
        void Reading() { InReading = true; }
        void Text(const uint8_t*, uint32_t) {}
    } numbers{visit};
    uint32_t at = 0;
    for (; at < record.size(); ++numbers.Word) {
        numbers.InReading = false;
        if (!WalkWordEntry(record.data(), uint32_t(record.size()), &at, codes, false, numbers)) return false;
    }
    return true;
}

template <typename Visitor>
bool WalkWordEntry(const uint8_t* bytes, uint32_t length, uint32_t* at, const MorphCodes& codes, bool reading,
                   Visitor& visit) {
    uint32_t i = *at;
    if (i + 2 > length) return false;
    const uint16_t head = uint16_t(bytes[i] << 8 | bytes[i + 1]);
    i += 2;
    const uint16_t code = head & kWordCodeMask;
    if (code >= codes.Codes.size()) return false;
    const uint32_t parts = (head >> kWordLemmaPartsShift) & kWordLemmaPartsMask;
    if (parts == 0 || (reading && (head & kWordHasQere))) return false;
    visit.Code(code);
    for (uint32_t k = 0; k < parts; ++k) {
        if (i >= length) return false;
        if (bytes[i] & kLemmaNumberFlag) {
            if (i + 2 > length) return false;
            const uint16_t number = uint16_t((bytes[i] & ~kLemmaNumberFlag) << 8 | bytes[i + 1]);
            if (number == 0) return false;
            visit.Part(LemmaPart{0, number});
            i += 2;
        } else {
            if (bytes[i] < 'a' || bytes[i] > 'z') return false;
            visit.Part(LemmaPart{char(bytes[i]), 0});
            ++i;
        }
    }
    if (reading) {
        const uint32_t start = i;
        while (i < length && bytes[i] != 0) ++i;
        if (i >= length) return false;
        visit.Text(bytes + start, i - start);
        ++i;
    } else {
        const uint32_t given = codes.MorphemeCounts[code] - 1u;
        if (i + given > length) return false;
        for (uint32_t k = 0; k < given; ++k) visit.Letters(bytes[i + k]);
        i += given;
    }
    if (head & kWordHasQere) {
        if (i >= length || bytes[i] == 0) return false;
        const uint32_t count = bytes[i++];
        for (uint32_t k = 0; k < count; ++k) {
            visit.Reading();
            if (!WalkWordEntry(bytes, length, &i, codes, true, visit)) return false;
        }
    }
    *at = i;
    return true;
}
