/*
 * Keeps one brush per palette role and makes it again only when the role's colour in the shown
 * scheme changes, so callers use the brush without deleting it; the dialogs' night colours take
 * their brushes from the same store.
 */
#include "view/win32/palette_brush.h"

namespace {
struct HeldBrush {
    Colour Colour = 0;
    HBRUSH Brush = nullptr;
};
HeldBrush Held[kPaletteRoleCount];
}  // namespace

HBRUSH PaletteBrush(PaletteRole role) {
    if (role == PaletteRole::Page && ShownPaletteScheme() == PaletteScheme::Day)
        return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    HeldBrush& held = Held[size_t(role) < kPaletteRoleCount ? size_t(role) : 0];
    const Colour colour = PaletteColour(role);
    // The old brush is deleted before its replacement is made, so each slot holds at most one
    // brush.
    if (!held.Brush || held.Colour != colour) {
        if (held.Brush) DeleteObject(held.Brush);
        held.Brush = CreateSolidBrush(colour);
        held.Colour = colour;
    }
    return held.Brush;
}

HBRUSH FaceBrush() {
    return ShownPaletteScheme() == PaletteScheme::Night ? PaletteBrush(PaletteRole::Band) : GetSysColorBrush(COLOR_BTNFACE);
}

INT_PTR PaletteDialogColours(UINT message, HDC dc) {
    if (ShownPaletteScheme() != PaletteScheme::Night) return 0;
    // Edit fields and list boxes get the page's colour; every other control message gets the
    // band's.
    const bool field = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    const PaletteRole back = field ? PaletteRole::Page : PaletteRole::Band;
    SetTextColor(dc, PaletteColour(PaletteRole::Text));
    SetBkColor(dc, PaletteColour(back));
    return reinterpret_cast<INT_PTR>(PaletteBrush(back));
}
