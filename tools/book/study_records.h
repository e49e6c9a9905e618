// The records a word's study reads (study/study_records.h): each article's
// words with their lemmas and morphology, the table of morphology codes, and
// Strong's dictionary cut into parts.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/book/article_division.h"
#include "tools/book/book_records.h"
#include "tools/book/book_source.h"
#include "tools/book/lexicon_source.h"

// Every morphology code of the book's words and readings, sorted; a code's
// index is its place.
struct MorphCodeTable {
    std::vector<std::string> Codes;
    std::map<std::string, uint16_t> Index;
};
MorphCodeTable CollectMorphCodes(const std::vector<SourceBook>& books);

// The article's words entries. Throws std::runtime_error when a verse's words
// and letters disagree or a lemma cannot be written.
std::vector<uint8_t> ArticleWordsRecord(const std::vector<SourceBook>& books, const ArticleRange& article,
                                        const MorphCodeTable& codes, int* highestNumber = nullptr);

// Adds the words records, the codes record and the dictionary's records to
// the book. Throws when the book uses a Strong's number the dictionary lacks.
void AddStudyRecords(BuiltBook* book, const std::vector<SourceBook>& books,
                     const std::vector<LexiconEntry>& lexicon);
