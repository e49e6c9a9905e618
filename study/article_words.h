// The words of one article with what the source says of each: where each
// lies in the article's bytes, its lemma parts, its morphology code and its
// morphemes' letters, and the reading of a ketiv with a qere. Read from the
// article's words record; every walk stays inside the record and the text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "study/study_data.h"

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

// Calls visit(number) for each Strong's number of each entry of a record
// in order, with the index of the word; stops early on malformed bytes and
// returns false.
template <typename Visit>
bool ForEachLemmaNumber(const std::vector<uint8_t>& record, const MorphCodes& codes, Visit visit);

// Walks one entry from at; false when it runs past the end or is malformed.
// With analysis, fills it.
bool ReadWordEntry(const uint8_t* bytes, uint32_t length, uint32_t* at, const MorphCodes& codes,
                   bool reading, AnalysedWord* analysis);

template <typename Visit>
bool ForEachLemmaNumber(const std::vector<uint8_t>& record, const MorphCodes& codes, Visit visit) {
    uint32_t at = 0;
    for (uint32_t word = 0; at < record.size(); ++word) {
        AnalysedWord analysis;
        if (!ReadWordEntry(record.data(), uint32_t(record.size()), &at, codes, false, &analysis)) return false;
        for (const LemmaPart& part : analysis.Lemma)
            if (part.Number) visit(word, part.Number);
    }
    return true;
}
