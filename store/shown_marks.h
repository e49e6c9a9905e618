// Which marks the screen shows, and the marks records of the article shown:
// loaded with the article only while points are shown, never at a start in
// letters.
#pragma once
#include <cstdint>

#include "view/article_view.h"

class TextDevice;

// What a font can show of the marks: kShowLetters, kShowPoints or
// kShowPointsAndAccents (with kOmitExtraordinaryDots when it lacks those).
// The Latin base shows letters only; a Unicode face shows points when it has
// every vowel point, dagesh, shin and sin dot, maqaf and sof pasuq as glyphs
// of its own, and accents too when it also has every accent, meteg, paseq and
// the reversed nun. A face of the Windows-1255 base shows points (with
// kWindows1255Positions) when it has them all at their places there, and
// never accents, which that code page has no places for.
uint32_t MarksTheFontDraws(TextDevice& device, const FontSpec& font);
// MarksTheFontDraws for the view's font, remembered per face and base, so the
// glyph check runs once for each.
uint32_t MarksTheViewFontDraws(const ArticleView* view);
// The View menu's setting limited by what the view's font draws: what the
// screen shows now.
uint32_t ShownMarksLevel(const ArticleView* view);
// The View menu's commands: Points off takes Accents off with it, Accents on
// puts Points on. The setting is stored at once.
void ToggleVowelPoints();
void ToggleAccents();

// The marks of article number over its bytes text (size readable bytes), or
// none when a record is missing or does not fit them.
ArticleMarks* LoadArticleMarks(uint16_t number, const uint8_t* text, uint32_t size);
// Before the view lays out article number's bytes: gives it their marks when
// marks are shown, none otherwise.
void AttachShownMarks(ArticleView* view, uint16_t number, const uint8_t* text, uint32_t size);
// After the View menu's setting or the font changed: the shown article's
// marks loaded or dropped and the article laid out again with its first shown
// verse kept at the top; redrawn through the shell.
void ShowMarksAsSet(void* window);
