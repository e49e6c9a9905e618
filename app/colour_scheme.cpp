#include "app/colour_scheme.h"

#include <cwchar>

#include "app/menu_marks.h"
#include "app/toolbar.h"
#include "platform/win32/dialog.h"
#include "platform/win32/system_function.h"
#include "resources/resource_ids.h"
#include "settings/app_settings.h"
#include "settings/high_contrast_setting.h"
#include "settings/night_setting.h"
#include "view/palette.h"
#include "view/win32/palette_brush.h"
#include "view/win32/system_colours.h"

namespace {
bool NightShown = false;
// Whether the main window's title bar has been made dark, so that the day
// brings it back; by day at start nothing is asked of the system.
bool MainTitleDark = false;

// The system's answer, or where it answers "off" whatever is set (as Wine
// does), the setting as the system keeps it for the user.
bool HighContrastOn() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof(contrast);
    if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
        (contrast.dwFlags & HCF_HIGHCONTRASTON))
        return true;
    return HighContrastStored();
}

// The dark title bar of Windows 10 and later (DWMWA_USE_IMMERSIVE_DARK_MODE,
// 20 since version 2004, 19 before it); nothing where the system lacks it.
void SetDarkTitleBar(HWND window, bool dark) {
    using SetAttribute = HRESULT(WINAPI*)(HWND, DWORD, const void*, DWORD);
    static const SetAttribute set = SystemFunction<SetAttribute>(L"dwmapi.dll", "DwmSetWindowAttribute");
    if (!set) return;
    const BOOL value = dark ? TRUE : FALSE;
    if (FAILED(set(window, 20, &value, sizeof(value)))) set(window, 19, &value, sizeof(value));
}

bool NightScheme() { return ShownPaletteScheme() == PaletteScheme::Night; }

// Every dialog, as it is made, before it is shown.
void DarkenDialogTitle(HWND dialog) {
    if (NightScheme()) SetDarkTitleBar(dialog, true);
}
}  // namespace

void ChooseColourScheme() {
    NightShown = ReadNightSetting().Night;
    if (HighContrastOn()) {
        ReadSystemColours();
        ShowPaletteScheme(PaletteScheme::System);
    } else {
        ShowPaletteScheme(NightShown ? PaletteScheme::Night : PaletteScheme::Day);
    }
}

void ApplyColourScheme(HWND window, bool repaint) {
    SetDialogColoursHook(PaletteDialogColours);
    SetDialogOpenedHook(DarkenDialogTitle);
    ChooseColourScheme();
    SetMenuCheck(GetMenu(window), MarkMode::Set, IDM_NIGHT_READING, NightShown);
    if (NightScheme() || MainTitleDark) {
        SetDarkTitleBar(window, NightScheme());
        MainTitleDark = NightScheme();
    }
    ShowToolbarScheme();
    // Invalidated, not drawn here: the window and its toolbar are painted
    // once, at the next paint.
    if (repaint) RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ToggleNightReading(HWND window) {
    StoreNight(!NightShown);
    ApplyColourScheme(window, true);
}

void OnColourSettingChange(HWND window, WPARAM wParam, LPARAM lParam) {
    if (wParam == SPI_SETHIGHCONTRAST) {
        ApplyColourScheme(window, true);
        return;
    }
    const wchar_t* area = reinterpret_cast<const wchar_t*>(lParam);
    if (!area || std::wcscmp(area, L"ImmersiveColorSet") != 0) return;
    if (ReadNightSetting().Chosen) return;
    ApplyColourScheme(window, true);
}

void OnSystemColourChange(HWND window) {
    // The toolbar maps its pictures to the system's colours as it is made:
    // it is made again, once the scheme they ask for is shown.
    DestroyToolbar();
    ApplyColourScheme(window, true);
    CreateToolbar(window);
}

LRESULT OnEraseBackground(HWND window, HDC dc) {
    RECT client{};
    GetClientRect(window, &client);
    FillRect(dc, &client, PaletteBrush(PaletteRole::Page));
    return 1;
}
