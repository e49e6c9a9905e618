// The Weekly Portion dialog: this year's Sabbaths from the current one, what
// each reads, and Go To for a Sabbath's portion or one of its readings.
#pragma once
#include <windows.h>

void ShowWeeklyPortionDialog(HWND owner);
