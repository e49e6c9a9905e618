// The program's colours, in one table: the design's day colours, night
// reading's, and the system's (in high contrast, filled in by the shell from
// the system colours). Every drawing path asks it for a role's colour in the
// scheme shown; no colour is written anywhere else.
#pragma once
#include <cstddef>
#include <cstdint>

#include "view/colour.h"

// The design's colours by their names, as the day scheme uses them.
constexpr Colour kBlack = MakeColour(0, 0, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);
constexpr Colour kYellow = MakeColour(255, 255, 0);
constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr Colour kRed = MakeColour(255, 0, 0);
// Behind marked verses: a pale blue band, unlike a search hit's yellow.
constexpr Colour kVerseMarkColour = MakeColour(204, 228, 255);

enum class PaletteScheme : uint8_t { Day, Night, System };

enum class PaletteRole : uint8_t {
    Page,              // the article's and the lists' background
    Text,              // the letters
    Heading,           // a large bold title
    Rule,              // the rules between parts
    VerseMark,         // the band behind marked verses, and a list's selection
    MarkText,          // the letters on that band
    HitBack,           // behind a search hit
    HitText,           // a search hit's letters
    LocationText,      // the location box's title
    LocationBack,      // the location box inside its frames
    LocationOuter,     // its frames, from the outside in
    LocationMiddle,
    LocationInner,
    ListHeading,       // a list's heading row (Find All's books)
    WrongText,         // an answer that says what is wrong
    Link,              // a web address
    Band,              // the toolbar's band and the dialogs' faces
    Count
};
constexpr size_t kPaletteRoleCount = size_t(PaletteRole::Count);

// The colour of a role in a scheme, and in the scheme shown now.
Colour SchemeColour(PaletteScheme scheme, PaletteRole role);
Colour PaletteColour(PaletteRole role);

PaletteScheme ShownPaletteScheme();
void ShowPaletteScheme(PaletteScheme scheme);

// The system scheme's colours, one per role, as the shell reads them from
// the system's own (the window's, its text's, the selection's, the link's).
void SetSystemPalette(const Colour (&colours)[kPaletteRoleCount]);

// The contrast of two colours as the Web Content Accessibility Guidelines
// define it: (L1 + 0.05) / (L2 + 0.05) of their relative luminances, 1 to 21.
double ContrastRatio(Colour first, Colour second);
double RelativeLuminance(Colour colour);

// Day colours while it lives, whatever is shown: printing is dark on white.
class ScopedDayPalette {
public:
    ScopedDayPalette() : saved_(ShownPaletteScheme()) { ShowPaletteScheme(PaletteScheme::Day); }
    ~ScopedDayPalette() { ShowPaletteScheme(saved_); }
    ScopedDayPalette(const ScopedDayPalette&) = delete;
    ScopedDayPalette& operator=(const ScopedDayPalette&) = delete;

private:
    PaletteScheme saved_;
};
