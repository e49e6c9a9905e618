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

// Walks one entry from *at without keeping it: each Strong's number of its
// lemma (not of its reading's) goes to onNumber, and *letters becomes the
// letters its morphemes but the last give. False when it runs past length or
// is malformed; *at is then left as it was.
template <typename OnNumber>
bool WalkWordEntry(const uint8_t* bytes, uint32_t length, uint32_t* at, const MorphCodes& codes, bool reading,
                   uint32_t* letters, OnNumber onNumber);

// Walks one entry from at, filling analysis; false when it runs past the end
// or is malformed.
bool ReadWordEntry(const uint8_t* bytes, uint32_t length, uint32_t* at, const MorphCodes& codes,
                   bool reading, AnalysedWord* analysis);

// Calls visit(word, number) for each Strong's number of each entry of a
// well-formed record, in order, word being the entry's index; false on
// malformed bytes.
template <typename Visit>
bool ForEachLemmaNumber(const std::vector<uint8_t>& record, const MorphCodes& codes, Visit visit) {
    uint32_t at = 0, letters = 0;
    for (uint32_t word = 0; at < record.size(); ++word)
        if (!WalkWordEntry(record.data(), uint32_t(record.size()), &at, codes, false, &letters,
                           [&](uint16_t number) { visit(word, number); }))
            return false;
    return true;
}

template <typename OnNumber>
bool WalkWordEntry(const uint8_t* bytes, uint32_t length, uint32_t* at, const MorphCodes& codes, bool reading,
                   uint32_t* letters, OnNumber onNumber) {
    uint32_t i = *at;
    if (i + 2 > length) return false;
    const uint16_t head = uint16_t(bytes[i] << 8 | bytes[i + 1]);
    i += 2;
    const uint16_t code = head & kWordCodeMask;
    if (code >= codes.Codes.size()) return false;
    const uint32_t parts = (head >> kWordLemmaPartsShift) & kWordLemmaPartsMask;
    if (parts == 0 || (reading && (head & kWordHasQere))) return false;
    for (uint32_t k = 0; k < parts; ++k) {
        if (i >= length) return false;
        if (bytes[i] & kLemmaNumberFlag) {
            if (i + 2 > length) return false;
            const uint16_t number = uint16_t((bytes[i] & ~kLemmaNumberFlag) << 8 | bytes[i + 1]);
            if (number == 0) return false;
            if (!reading) onNumber(number);
            i += 2;
        } else {
            if (bytes[i] < 'a' || bytes[i] > 'z') return false;
            ++i;
        }
    }
    *letters = 0;
    if (reading) {
        while (i < length && bytes[i] != 0) ++i;
        if (i >= length) return false;
        ++i;
    } else {
        const uint32_t given = codes.MorphemeCounts[code] - 1u;
        if (i + given > length) return false;
        for (uint32_t k = 0; k < given; ++k) *letters += bytes[i + k];
        i += given;
    }
    if (head & kWordHasQere) {
        if (i >= length || bytes[i] == 0) return false;
        const uint32_t count = bytes[i++];
        uint32_t ignored = 0;
        for (uint32_t k = 0; k < count; ++k)
            if (!WalkWordEntry(bytes, length, &i, codes, true, &ignored, onNumber)) return false;
    }
    *at = i;
    return true;
}
