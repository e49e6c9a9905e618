// The biblical text as read from the source's OSIS files: books, chapters and
// verses, the verse text already in letter codes (reading order).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A word as the source analyses it: its lemma and morphology attributes as
// written, the letters of each of its morphemes, and the words read in its
// place when it is a ketiv with a qere (their pointed text kept, '/' between
// morphemes).
struct SourceWord {
    std::string Lemma;
    std::string Morph;
    std::vector<uint8_t> MorphemeLetters;
    std::string PointedText;            // a qere's only
    std::vector<SourceWord> Qere;
};

struct SourceVerse {
    int Number;
    std::string Text;     // letter codes, words separated by one space
    bool EndsParagraph;   // a pe or samekh follows the verse's last word
    // One mark entry (view/mark_codes.h) per byte of Text, in reading order:
    // the points and accents on each letter, and after a ketiv its qere, after
    // a word a paseq or reversed nun that follows it.
    std::string Marks;
    std::vector<SourceWord> Words;   // the written words of Text, in order
};

struct SourceChapter {
    int Number;
    std::vector<SourceVerse> Verses;   // numbered 1, 2, 3, ... without gaps
};

struct SourceBook {
    size_t CanonIndex;                 // into kCanonBooks
    std::vector<SourceChapter> Chapters;
};

// Parses one OSIS book file's contents. The written text (ketiv) is kept and
// every note (variants, qere readings, remarks) left out of Text; the qere
// readings go with the marks; letters set large,
// small or suspended count as ordinary letters. A paragraph mark inside a verse
// (before its last word) is not a paragraph end of the verse. Throws
// std::runtime_error when the XML is malformed or does not hold the book's
// chapters and verses in order.
SourceBook ParseOsisBook(std::string_view xml, size_t canonIndex);

// Reads <directory>/<SourceName>.xml for all 39 books in canonical order.
std::vector<SourceBook> LoadBookSource(const std::string& directory);
