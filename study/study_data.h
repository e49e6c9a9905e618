// What a word's study reads beside the article: the table of morphology
// codes and Strong's dictionary, loaded from their records on first use and
// kept for the rest of the run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct DictionaryEntry {
    std::string Headword;        // pointed, UTF-8
    std::string Transliteration;
    std::string Pronunciation;
    std::string Derivation;
    std::string Explanation;
    std::string Renderings;      // the King James Version's
};

struct MorphCodes {
    std::vector<std::string> Codes;        // "HR/Ncfsa", by index
    std::vector<uint8_t> MorphemeCounts;   // by index
};

// The codes, or null when their record cannot be had.
const MorphCodes* BookMorphCodes();
// Reads the codes record's bytes; false when they are not well formed.
bool ReadMorphCodes(const uint8_t* bytes, uint32_t length, MorphCodes* codes);

// The entry of a Strong's number, or null when there is none.
const DictionaryEntry* DictionaryEntryOf(uint32_t number);
// The number of entries there are (every part loaded), 0 on failure.
uint32_t DictionaryEntryCount();

// Reads one dictionary part's bytes into entries; false when they are not
// whole entries.
bool ReadDictionaryPart(const uint8_t* bytes, uint32_t length, std::vector<DictionaryEntry>* entries);
