// A colour as the drawing surface takes it.
#pragma once
#include <cstdint>

// Colours are 0x00BBGGRR, the layout of a Win32 COLORREF.
using Colour = uint32_t;
constexpr Colour MakeColour(int r, int g, int b) {
    return Colour(r & 0xFF) | (Colour(g & 0xFF) << 8) | (Colour(b & 0xFF) << 16);
}
constexpr int ColourRed(Colour colour) { return int(colour & 0xFF); }
constexpr int ColourGreen(Colour colour) { return int((colour >> 8) & 0xFF); }
constexpr int ColourBlue(Colour colour) { return int((colour >> 16) & 0xFF); }
