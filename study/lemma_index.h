// Every word of the book by the Strong's numbers of its lemma, built once
// from the words records on the first lemma query, and Find All's lemma
// query: "=1254" or "=ברא" (a dictionary form typed as letters, compared
// without points).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "verses/book_hits.h"

struct LemmaIndex {
    std::vector<uint32_t> Firsts;   // by number: where its words start in Hits; one past the last number too
    std::vector<BookHit> Hits;      // by number, each number's in book order
    std::vector<uint32_t> Places;   // beside Hits: the word's place among the book's words
};

// Builds the index over the book's text; false when a words record cannot
// be had or disagrees with its article.
bool BuildLemmaIndex(const BookText& text, LemmaIndex* index);

// The book's index, built on first use from text; null on failure.
const LemmaIndex* BookLemmaIndex(const BookText& text);

// The words of the lemmas, merged in book order and grouped by book as Find
// All lists them.
void ListLemmaHits(const LemmaIndex& lemmas, const VerseIndex& index, const std::vector<uint16_t>& numbers,
                   HitList* list);

// Runs a lemma query typed in reading order ("=1254", or "=" and letters
// as letter codes or Unicode Hebrew letters): fills the list and gives the
// status line. False when typed is no lemma query.
bool RunLemmaQuery(const BookText& text, const VerseIndex& index, const std::u16string& typed,
                   int32_t fontAsciiBase, HitList* list, std::string* status);

// The letters of a dictionary headword as letter codes, points and other
// signs left out.
std::string HeadwordLetters(const std::string& utf8);
