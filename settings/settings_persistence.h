// When the settings are read into AppSettings and written back: read once at
// start-up (LoadSettings, before the main window exists); written at shutdown
// and at the end of a Windows session (StoreSettings, store/shut_down.h), and
// what the user sets on purpose also as soon as it changes, so that a process
// ended from outside loses none of it. Nothing is written before LoadSettings
// has completed, so an early end cannot overwrite stored values never read.
#pragma once
#include <cstdint>

// Stored font sizes outside 0..kMaxFontSize (points) are taken as none chosen.
constexpr int32_t kMaxFontSize = 1000;

// Reads every value of the program key into AppSettings, loads the glyph
// bitmaps through the shell and reads the bookmark list.
void LoadSettings();

// SurroundingGutter from the maker-level key (default 10), read at process entry.
int32_t ReadSurroundingGutter();

// Writes the settings that are set; lastPosition is the view's top line, or
// none when there is no view (the stored one is then kept).
void WriteSettings(const uint32_t* lastPosition);

// Written as soon as the user changes them: the chosen font (face, size and
// character base, each when set, as the exit writes them) and the option bits.
void StoreFontChoice();
void StoreFlags();

// The View menu's marks: a missing value (a new user) shows points and
// accents, and so does any value that is no DWORD of 0, 1 or 2.
constexpr uint32_t kDefaultMarks = 2;
uint32_t ReadMarksSetting();
// Stores AppSettings.Marks.
void StoreMarks();
