// The colours the reader shows: the day's (the design's), night reading's, or
// the system's while Windows' high contrast is on, which night reading gives
// way to. Switching repaints the main window at once.
#pragma once
#include <windows.h>

// Chooses the scheme the settings and the system ask for, before the main
// window is made, so that it and its toolbar are made in it.
void ChooseColourScheme();

// Shows the scheme the settings and the system ask for: the View menu's
// check mark, the title bars (dark at night, where the system offers it),
// the toolbar, and with repaint the window redrawn.
void ApplyColourScheme(HWND window, bool repaint);

// View menu Night Reading: the other of night and day, stored.
void ToggleNightReading(HWND window);

// WM_SETTINGCHANGE: high contrast turned on or off is shown at once;
// Windows' app mode ("ImmersiveColorSet") is followed until the reader
// chooses in the menu.
void OnColourSettingChange(HWND window, WPARAM wParam, LPARAM lParam);

// WM_SYSCOLORCHANGE: the system's colours are read again and shown.
void OnSystemColourChange(HWND window);

// WM_ERASEBKGND: the client area in the page's colour.
LRESULT OnEraseBackground(HWND window, HDC dc);
