#include "app/toolbar.h"

#include <windows.h>

#include <commctrl.h>

#include "resources/resource_ids.h"
#include "settings/app_settings.h"
#include "view/palette.h"
#include "view/win32/palette_brush.h"
#include "view/win32/scheme_picture.h"

namespace {

// At night the toolbar's pictures, recoloured, sit flat on the band, which
// the main window paints when the toolbar asks (custom erase); by day the
// toolbar is the system's own, on the system's face.
HBITMAP NightStrip = nullptr;

bool NightToolbar() { return ShownPaletteScheme() == PaletteScheme::Night; }

constexpr DWORD kNightStyles = TBSTYLE_FLAT | TBSTYLE_CUSTOMERASE;

// The strip of pictures for the screen's dots per inch (16, 24 or 32 pixels).
int StripForDpi() {
    const int halves = ToolbarPictureHalvesForDpi(ScreenDpi());
    return halves == 3 ? IDB_TOOLBAR_ONE_AND_HALF : halves == 4 ? IDB_TOOLBAR_TWICE : IDB_TOOLBAR;
}

// Where the toolbar takes its strip from: the resource, or by night the
// recoloured bitmap.
struct StripSource {
    HINSTANCE Instance;
    UINT_PTR Id;
};
StripSource SourceOfStrip(int bitmap) {
    if (NightStrip) return StripSource{nullptr, reinterpret_cast<UINT_PTR>(NightStrip)};
    return StripSource{static_cast<HINSTANCE>(AppSettings.Instance), UINT_PTR(bitmap)};
}

TBBUTTON Button(int image, int command) {
    TBBUTTON button = {};
    button.iBitmap = image;
    button.idCommand = command;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = TBSTYLE_BUTTON;
    return button;
}

}  // namespace

void CreateToolbar(HWND window) {
    // Left to right, each with the picture of the same place in bitmap 114.
    TBBUTTON buttons[TOOLBAR_IMAGE_COUNT] = {
        Button(0, IDM_PREVIOUS_ARTICLE), Button(1, IDM_CHOOSE_ARTICLE),
        Button(2, IDM_NEXT_ARTICLE),     Button(3, IDM_FONT),
        Button(4, IDM_SEARCH),           Button(5, IDM_SEARCH_AGAIN),
    };
    // The pictures drawn nearest the screen's dots per inch (16, 24 or 32
    // pixels); the buttons grow with the dots per inch.
    const int pictureSize = TOOLBAR_IMAGE_SIZE * ToolbarPictureHalvesForDpi(ScreenDpi()) / 2;
    const int bitmap = StripForDpi();
    if (NightToolbar()) NightStrip = NightToolbarStrip(bitmap);
    const StripSource strip = SourceOfStrip(bitmap);
    // When the toolbar cannot be made it stays null: the menu still carries
    // every command, and the view and the painting take the whole client area.
    HWND toolbar = CreateToolbarEx(
        window, WS_CHILD | WS_VISIBLE | (NightStrip ? kNightStyles : 0), IDC_TOOLBAR, TOOLBAR_IMAGE_COUNT,
        strip.Instance, strip.Id, buttons, TOOLBAR_IMAGE_COUNT, pictureSize, pictureSize, pictureSize, pictureSize,
        sizeof(TBBUTTON));
    AppSettings.Toolbar = toolbar;
    if (toolbar && ScreenDpi() != kStandardDpi) {
        SendMessageW(toolbar, TB_SETBUTTONSIZE, 0,
                     MAKELPARAM(ScreenPixels(kToolbarButtonWidth), ScreenPixels(kToolbarButtonHeight)));
        SendMessageW(toolbar, TB_AUTOSIZE, 0, 0);
    }
}

void DestroyToolbar() {
    if (AppSettings.Toolbar) DestroyWindow(static_cast<HWND>(AppSettings.Toolbar));
    AppSettings.Toolbar = nullptr;
    if (NightStrip) DeleteObject(NightStrip);
    NightStrip = nullptr;
}

void RemakeToolbar(HWND window) {
    DestroyToolbar();
    CreateToolbar(window);
}

void ShowToolbarScheme() {
    HWND toolbar = static_cast<HWND>(AppSettings.Toolbar);
    if (!toolbar || (NightStrip != nullptr) == NightToolbar()) return;
    // The pictures swapped in place and the styles changed: quicker than a
    // toolbar made again, and the layout stays as it is.
    const int bitmap = StripForDpi();
    const StripSource before = SourceOfStrip(bitmap);
    HBITMAP gone = NightStrip;
    NightStrip = NightToolbar() ? NightToolbarStrip(bitmap) : nullptr;
    const StripSource after = SourceOfStrip(bitmap);
    TBREPLACEBITMAP replace{before.Instance, before.Id, after.Instance, after.Id, TOOLBAR_IMAGE_COUNT};
    if (!SendMessageW(toolbar, TB_REPLACEBITMAP, 0, reinterpret_cast<LPARAM>(&replace))) {
        // The toolbar kept what it had; so does the record of it.
        if (NightStrip) DeleteObject(NightStrip);
        NightStrip = gone;
        return;
    }
    if (gone) DeleteObject(gone);
    const LONG_PTR style = GetWindowLongPtrW(toolbar, GWL_STYLE);
    SetWindowLongPtrW(toolbar, GWL_STYLE, NightStrip ? style | kNightStyles : style & ~LONG_PTR(kNightStyles));
    InvalidateRect(toolbar, nullptr, TRUE);
}

bool PaintToolbarBand(LPARAM lParam, LRESULT* result) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!AppSettings.Toolbar || header->hwndFrom != AppSettings.Toolbar || header->code != NM_CUSTOMDRAW ||
        !NightStrip)
        return false;
    const NMCUSTOMDRAW* draw = reinterpret_cast<const NMCUSTOMDRAW*>(lParam);
    if (draw->dwDrawStage != CDDS_PREERASE) return false;
    RECT band{};
    GetClientRect(header->hwndFrom, &band);
    FillRect(draw->hdc, &band, PaletteBrush(PaletteRole::Band));
    *result = CDRF_SKIPDEFAULT;
    return true;
}

int ToolbarHeight() {
    HWND toolbar = static_cast<HWND>(AppSettings.Toolbar);
    if (!toolbar) return 0;
    RECT bounds;
    GetWindowRect(toolbar, &bounds);
    return bounds.bottom - bounds.top;
}
