#include "view/win32/system_colours.h"

#include <windows.h>

#include "view/palette.h"

namespace {
// By role, in PaletteRole's order: the window's colours for the page and
// everything read on it, the selection's for the mark's band and a list's
// selection, the link's (on the window) for a search hit so that it stands
// apart from the mark, and the button face for the dialogs.
constexpr int kSystemColourOf[kPaletteRoleCount] = {
    COLOR_WINDOW,          // Page
    COLOR_WINDOWTEXT,      // Text
    COLOR_WINDOWTEXT,      // Heading
    COLOR_WINDOWTEXT,      // Rule
    COLOR_HIGHLIGHT,       // VerseMark
    COLOR_HIGHLIGHTTEXT,   // MarkText
    COLOR_HOTLIGHT,        // HitBack
    COLOR_WINDOW,          // HitText
    COLOR_WINDOWTEXT,      // LocationText
    COLOR_WINDOW,          // LocationBack
    COLOR_WINDOWTEXT,      // LocationOuter
    COLOR_WINDOW,          // LocationMiddle
    COLOR_WINDOWTEXT,      // LocationInner
    COLOR_WINDOW,          // ListHeading
    COLOR_WINDOWTEXT,      // WrongText
    COLOR_HOTLIGHT,        // Link
    COLOR_BTNFACE,         // Band
};
}  // namespace

void ReadSystemColours() {
    Colour colours[kPaletteRoleCount];
    for (size_t role = 0; role < kPaletteRoleCount; ++role) colours[role] = GetSysColor(kSystemColourOf[role]);
    SetSystemPalette(colours);
}
