// The readings record, written from tools/book/weekly_readings.txt: every
// reference is checked against the book's own chapters and verses.
#pragma once
#include <string>
#include <vector>

#include "tools/book/book_records.h"
#include "tools/book/book_source.h"

// Throws std::runtime_error naming the line of a reference the book does not
// hold or of a line that does not read.
BookRecord ReadingsRecord(const std::string& tableText, const std::vector<SourceBook>& books);
