#include "view/palette.h"

#include <cmath>

namespace {
// By role, in PaletteRole's order. Night's colours are chosen for reading:
// warm light text on a dark grey that is not black, a heading of light blue,
// the mark's band a dark blue and a hit amber with pale yellow letters, each
// at a contrast of 7:1 or more with its letters.
constexpr Colour kDay[kPaletteRoleCount] = {
    kWhite,                        // Page
    kBlack,                        // Text
    kBlue,                         // Heading
    kBlack,                        // Rule
    kVerseMarkColour,              // VerseMark
    kBlack,                        // MarkText
    kYellow,                       // HitBack
    kBlue,                         // HitText
    kRed,                          // LocationText
    kYellow,                       // LocationBack
    kRed,                          // LocationOuter
    kWhite,                        // LocationMiddle
    kBlue,                         // LocationInner
    MakeColour(232, 232, 232),     // ListHeading
    MakeColour(176, 0, 0),         // WrongText
    kBlue,                         // Link
    MakeColour(240, 240, 240),     // Band
};
constexpr Colour kNight[kPaletteRoleCount] = {
    MakeColour(30, 30, 28),        // Page
    MakeColour(232, 226, 212),     // Text
    MakeColour(150, 190, 255),     // Heading
    MakeColour(150, 146, 138),     // Rule
    MakeColour(32, 58, 96),        // VerseMark
    MakeColour(232, 226, 212),     // MarkText
    MakeColour(80, 60, 0),         // HitBack
    MakeColour(255, 244, 170),     // HitText
    MakeColour(255, 214, 200),     // LocationText
    MakeColour(80, 60, 0),         // LocationBack
    MakeColour(200, 80, 70),       // LocationOuter
    MakeColour(30, 30, 28),        // LocationMiddle
    MakeColour(120, 160, 255),     // LocationInner
    MakeColour(52, 52, 50),        // ListHeading
    MakeColour(255, 170, 160),     // WrongText
    MakeColour(150, 190, 255),     // Link
    MakeColour(44, 44, 42),        // Band
};
Colour System[kPaletteRoleCount] = {};
PaletteScheme Shown = PaletteScheme::Day;

double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
}  // namespace

Colour SchemeColour(PaletteScheme scheme, PaletteRole role) {
    const size_t index = size_t(role) < kPaletteRoleCount ? size_t(role) : 0;
    switch (scheme) {
        case PaletteScheme::Night:  return kNight[index];
        case PaletteScheme::System: return System[index];
        case PaletteScheme::Day:    break;
    }
    return kDay[index];
}

Colour PaletteColour(PaletteRole role) { return SchemeColour(Shown, role); }

PaletteScheme ShownPaletteScheme() { return Shown; }
void ShowPaletteScheme(PaletteScheme scheme) { Shown = scheme; }

void SetSystemPalette(const Colour (&colours)[kPaletteRoleCount]) {
    for (size_t i = 0; i < kPaletteRoleCount; ++i) System[i] = colours[i];
}

double RelativeLuminance(Colour colour) {
    return 0.2126 * Channel(ColourRed(colour)) + 0.7152 * Channel(ColourGreen(colour)) +
           0.0722 * Channel(ColourBlue(colour));
}

double ContrastRatio(Colour first, Colour second) {
    const double a = RelativeLuminance(first), b = RelativeLuminance(second);
    return (a > b ? a + 0.05 : b + 0.05) / (a > b ? b + 0.05 : a + 0.05);
}
