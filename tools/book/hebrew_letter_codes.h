// Pointed Hebrew (UTF-8) to the book's one-byte letter codes.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// Letters U+05D0 to U+05EA become letter codes 0x61 to 0x7B (final forms
// included); points and accents are dropped; maqaf becomes '-' and sof pasuq
// ':'; paseq, the reversed nun and the morpheme separator '/' are dropped.
// ASCII spaces, digits and punctuation pass unchanged. Any other character is
// a fault in the source and throws std::runtime_error naming it.
std::string HebrewToLetterCodes(std::string_view utf8);

// The same, keeping what it drops of the marks: (*marks)[i] holds the points,
// accents and signs that follow output byte i in the source, in their order
// (empty for a byte that is no letter). A mark before any letter throws.
std::string PointedToLetterCodes(std::string_view utf8, std::vector<std::u32string>* marks);
