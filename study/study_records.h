// The records a word's study reads, written by the book builder beside the
// articles. Header-only, so that the builder, which links none of the core,
// writes with the same layout the reader reads with.
//
// Words record of article n (record kWordsRecordBase + n): one entry for
// every word of the article's verse blocks, block after block, each block's
// words in reading order (a word is a run of letters; a verse's number is
// none). An entry is
//   code      two bytes, high first: the index of the word's morphology code
//             in the codes record (kWordCodeMask), the number of its lemma
//             parts (kWordLemmaPartsShift) and kWordHasQere
//   parts     each lemma part of the source, in its order: a prefix particle
//             as its ASCII letter (b c d i k l m s), a Strong's number as two
//             bytes, high first, with kLemmaNumberFlag on the first
//   letters   for a word of several morphemes, the letters of each but the
//             last, a byte each
//   qere      with kWordHasQere: a count byte, then per word read its code
//             and parts as above and its pointed text in UTF-8 with '/'
//             between morphemes, ended by a 0 byte
// Codes record: the morphology codes as ASCII ("HR/Ncfsa"), each ended by a 0.
// Dictionary index record: a two-byte count of parts, then per part the
// Strong's number of its first entry (two bytes, high first).
// Dictionary part k (record kLexiconRecordBase + k): entries in number order,
// each six UTF-8 strings ended by a 0: the pointed headword, the
// transliteration, the pronunciation, the derivation, the explanation and the
// renderings in the King James Version.
#pragma once
#include <cstdint>

constexpr int kWordsRecordBase = 20000;
constexpr int kMorphCodesRecordId = 22000;
constexpr int kLexiconIndexRecordId = 22001;
constexpr int kLexiconRecordBase = 22002;
constexpr int kMaxLexiconParts = 200;

constexpr uint16_t kWordCodeMask = 0x0FFF;
constexpr int kWordLemmaPartsShift = 12;
constexpr uint16_t kWordLemmaPartsMask = 0x7;
constexpr uint16_t kWordHasQere = 0x8000;
constexpr uint8_t kLemmaNumberFlag = 0x80;

constexpr int kLexiconFieldCount = 6;
