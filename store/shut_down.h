// The shutdown routine, the one way the program ends: from the main window's
// destruction and from the out-of-memory hook; and what it stores, also at the
// end of a Windows session, after which the process may be ended at any time.
#pragma once

// Writes everything the shutdown writes (the settings that are set, the view's
// top line, the bookmark list) and frees nothing, so the program can go on.
// Nothing is written unless LoadSettings has completed in this run.
void StoreSettings();

// Deletes the glyph bitmaps, writes the settings that are set, frees the view,
// writes and frees the bookmarks, posts the quit message. Settings are
// written only when LoadSettings has completed in this run, so an early end
// (out of memory during start-up) cannot overwrite stored values with ones
// never read.
void SaveAndQuit();
