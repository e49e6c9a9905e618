// The colours the reader shows: the day's (the design's), night reading's, or
// the system's while Windows' high contrast is on, which night reading gives
// way to. Switching repaints the main window at once.
#pragma once
#include <windows.h>

// Shows the scheme the settings and the system ask for, sets the View
// menu's check mark, and with repaint redraws the window.
void ApplyColourScheme(HWND window, bool repaint);

// View menu Night Reading: the other of night and day, stored.
void ToggleNightReading(HWND window);

// WM_SETTINGCHANGE: Windows' app mode ("ImmersiveColorSet") is followed
// until the reader chooses in the menu.
void OnColourSettingChange(HWND window, LPARAM lParam);

// WM_ERASEBKGND: the client area in the page's colour.
LRESULT OnEraseBackground(HWND window, HDC dc);
