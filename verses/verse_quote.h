// Copy Verse: verses quoted with their reference, for the clipboard.
#pragma once
#include <string>

#include "verses/verse_index.h"

// The verses in reading order with the letters at U+05D0 and the book's own
// punctuation, with the vowel points and accents the screen shows (each
// word's marks in the source's order, maqaf and sof pasuq as the Hebrew
// signs, a qere in brackets after its ketiv): one verse as "<words> (<reference>)"; a range as one line per
// verse, "<number> <words>", then "(<reference>)" on a line of its own; over
// chapters, each chapter's first verse comes after a line "פרק <chapter>".
// Lines end with CR LF. Empty when an article holding them cannot be read.
std::u16string QuoteVerses(const VerseIndex& index, const VerseSpan& span);

// Places the quote on the clipboard as Unicode text and, beside it, as a Rich
// Text document with right-to-left paragraphs. Nothing is placed for an empty
// quote.
void PutVerseQuote(const std::u16string& quote);

// Places text alone on the clipboard as Unicode text.
void PutClipboardText(const std::u16string& text);
