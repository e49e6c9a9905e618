// Strong's Hebrew dictionary as its OSIS file gives it: per entry the
// dictionary's own text, without the outline lists and TWOT numbers that
// come from other works.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct LexiconEntry {
    int Number = 0;              // Strong's number, 1 to 8674
    std::string Headword;        // pointed, UTF-8
    std::string Transliteration;
    std::string Pronunciation;
    std::string Derivation;      // "a primitive root;"
    std::string Explanation;     // its markup removed
    std::string Renderings;      // the King James Version's
};

// Entries in number order. A reference to another entry inside a note
// becomes its transliteration and number ("hâyâh H1961"); typographical
// notes are left out. Throws std::runtime_error when the XML is malformed or
// its entries are not numbered 1, 2, 3, ...
std::vector<LexiconEntry> ParseLexicon(std::string_view xml);
std::vector<LexiconEntry> LoadLexicon(const std::string& path);
