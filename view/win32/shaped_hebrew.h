// Unicode Hebrew in reading order drawn in a dialog through the shaping
// engine (which places points and accents and lays the run right to left):
// the face to draw it in, and a run measured and drawn against its right
// edge.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "view/text_device.h"

// The article's face when it is a Unicode one, else the first fallback face
// that draws Hebrew.
const char16_t* UnicodeHebrewFace(HDC dc);

int32_t ShapedRunWidth(TextDevice& device, const std::u16string& units);

// Draws the run with its right edge at right and its top at y; its width.
int32_t DrawHebrewFromRight(TextDevice& device, const std::u16string& units, int32_t right, int32_t y);
