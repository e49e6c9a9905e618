// A morphology code of the book's source in words: "HVqp3ms" is "verb qal
// perfect third masculine singular". The values are the code tables' own
// words, the part of speech first, the "x" placeholder left out.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// The morphemes of a whole code, its language letter ('H' Hebrew, 'A'
// Aramaic) taken off: "HR/Ncfsa" gives "R" and "Ncfsa".
std::vector<std::string> CodeMorphemes(std::string_view code);

// One morpheme's code in words; false (and what could be read) when a letter
// is not in the tables. The stems of an Aramaic word are read from the
// Aramaic table.
bool MorphemeInWords(char language, std::string_view morpheme, std::string* words);

// A suffix (pronominal, directional he, paragogic he or nun).
inline bool IsSuffixMorpheme(std::string_view morpheme) { return !morpheme.empty() && morpheme[0] == 'S'; }
