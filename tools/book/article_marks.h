// An article's vowel points, accents and qere readings: the entries of its
// marks records (view/mark_codes.h), one per byte of its strings in the order
// the article stores them, cut into parts that each fit a record.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/book/article_division.h"
#include "tools/book/book_source.h"

// The parts of the article's marks, in order; each holds whole entries and at
// most 65,535 bytes. Throws std::runtime_error when the article's strings and
// the verses' entries disagree.
std::vector<std::vector<uint8_t>> ArticleMarksParts(const std::vector<SourceBook>& books,
                                                    const ArticleRange& article);
