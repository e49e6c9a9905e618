// The Word Study dialog (template 122): the word as the article shows it, its
// reference, a row per morpheme with its lemma's dictionary entry and its
// parsing, the qere's rows; Find All Forms, Copy and Close.
#pragma once
#include <windows.h>

// The study of the word at (x, y) in the main window's client area, or with
// x < 0 of the first word of the verse Copy Verse would take. Does nothing
// where no word is.
void ShowWordStudy(HWND window, int x, int y);
