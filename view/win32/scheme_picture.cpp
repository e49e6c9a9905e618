/*
 * Loads bitmap resources as DIB sections and rewrites chosen entries of their colour tables from
 * the shown palette, so line drawings and toolbar strips take the scheme's colours without their
 * pixels being redrawn. SchemeLineDrawing and NightToolbarStrip only choose which entries change,
 * and Recoloured does the loading and rewriting. Each bitmap returned is a new one that the caller
 * owns.
 */
#include "view/win32/scheme_picture.h"

#include <initializer_list>

#include "platform/win32/dialog_picture.h"
#include "view/palette.h"

namespace {

// Places in the standard colour table the pictures are drawn with.
constexpr UINT kBlackIndex = 0;
constexpr UINT kNavyIndex = 4;
constexpr UINT kSilverIndex = 7;
constexpr UINT kGreyIndex = 8;
// Index 1 is white in a 2-colour table, where index 0 is black.
constexpr UINT kWhiteOfTwo = 1;

struct Recolouring {
    UINT Index;
    COLORREF Colour;
};

RGBQUAD Quad(COLORREF colour) {
    return RGBQUAD{GetBValue(colour), GetGValue(colour), GetRValue(colour), 0};
}

// The resource as a bitmap of its own colour table, with the entries given
// rewritten; null when it cannot be loaded.
HBITMAP Recoloured(int bitmap, std::initializer_list<Recolouring> entries) {
    // LR_CREATEDIBSECTION keeps the resource's own colour table, which the code below reads and
    // writes through the memory device context.
    HBITMAP loaded = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(bitmap), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!loaded) return nullptr;
    HDC memory = CreateCompatibleDC(nullptr);
    if (!memory) {
        DeleteObject(loaded);
        return nullptr;
    }
    HGDIOBJ previous = SelectObject(memory, loaded);
    RGBQUAD table[16] = {};
    const UINT count = GetDIBColorTable(memory, 0, 16, table);
    // An index at or beyond count is skipped; for a 2-colour drawing count is 2, so only indices 0
    // and 1 can change.
    for (const Recolouring& entry : entries)
        if (entry.Index < count) table[entry.Index] = Quad(entry.Colour);
    if (count) SetDIBColorTable(memory, 0, count, table);
    SelectObject(memory, previous);
    DeleteDC(memory);
    return loaded;
}

}  // namespace

HBITMAP SchemeLineDrawing(int bitmap) {
    if (ShownPaletteScheme() == PaletteScheme::Day) return nullptr;
    return Recoloured(bitmap, {{kBlackIndex, PaletteColour(PaletteRole::Text)},
                               {kWhiteOfTwo, PaletteColour(PaletteRole::Page)}});
}

HBITMAP ShowSchemeDialogPicture(HWND dialog, int templateBitmap, int bitmap) {
    if (HBITMAP drawing = SchemeLineDrawing(bitmap)) return PutDialogPicture(dialog, drawing);
    return ShowDialogPicture(dialog, templateBitmap, bitmap);
}

HBITMAP NightToolbarStrip(int bitmap) {
    return Recoloured(bitmap, {{kBlackIndex, PaletteColour(PaletteRole::Text)},
                               {kNavyIndex, PaletteColour(PaletteRole::Heading)},
                               {kSilverIndex, GetSysColor(COLOR_BTNFACE)},
                               {kGreyIndex, PaletteColour(PaletteRole::Rule)}});
}
