// The study of one word of an article: the word as the article shows it, its
// reference, and a row per morpheme (its text, the prefix particle's name or
// the lemma's dictionary entry, its code and the code in words), with the
// qere's rows for a ketiv; and the study as the clipboard's text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "study/article_words.h"
#include "verses/verse_index.h"

struct ArticleMarks;

struct MorphemeStudy {
    std::u16string Text;            // as shown, reading order
    char Prefix = 0;                // a prefix particle's letter (b c d i k l m s), else 0
    uint16_t Number = 0;            // Strong's number, 0 for none
    const DictionaryEntry* Entry = nullptr;
    std::string Code;               // the morpheme's code with the language letter: "HR"
    std::string Parsing;            // the code in words
};

struct WordStudy {
    uint16_t Article = 0;
    PlacedWord Word{};
    std::u16string Shown;           // the word as shown, reading order
    std::u16string Reference;       // "בראשית א, א"
    std::vector<MorphemeStudy> Morphemes;
    std::vector<MorphemeStudy> Qere;
};

// The particle a prefix letter stands for, with its letter: "ו conjunction".
std::u16string PrefixParticleName(char prefix);

// The study of the placed word, its text shown at the marks level (kShowLetters
// without marks). False when the codes or dictionary cannot be had.
bool StudyWord(const VerseIndex& index, uint16_t article, const uint8_t* text, const ArticleWords& words,
               const PlacedWord& word, const ArticleMarks* marks, uint32_t level, WordStudy* study);

// Strong's number of the study's main lemma (the last numbered morpheme's),
// 0 when it has none.
uint16_t StudiedLemma(const WordStudy& study);

// The clipboard's text: the word and its reference, then a line per morpheme
// of six tab-separated fields (text, "H" and the number, the headword or the
// particle's letter, the code, the code in words, the explanation), the
// qere's after a line "קרי"; CRLF between lines.
std::u16string StudyText(const WordStudy& study);
