#include "app/colour_scheme.h"

#include <cwchar>

#include "app/menu_marks.h"
#include "platform/ports.h"
#include "platform/win32/dialog.h"
#include "resources/resource_ids.h"
#include "settings/app_settings.h"
#include "settings/night_setting.h"
#include "view/article_view.h"
#include "view/palette.h"
#include "view/win32/palette_brush.h"

namespace {
bool NightShown = false;
}  // namespace

void ApplyColourScheme(HWND window, bool repaint) {
    SetDialogColoursHook(PaletteDialogColours);
    NightShown = ReadNightSetting().Night;
    ShowPaletteScheme(NightShown ? PaletteScheme::Night : PaletteScheme::Day);
    SetMenuCheck(GetMenu(window), MarkMode::Set, IDM_NIGHT_READING, NightShown);
    if (repaint) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        if (Ports.Shell) Ports.Shell->RepaintMain(window, kRepaintAll);
    }
}

void ToggleNightReading(HWND window) {
    StoreNight(!NightShown);
    ApplyColourScheme(window, true);
}

void OnColourSettingChange(HWND window, LPARAM lParam) {
    const wchar_t* area = reinterpret_cast<const wchar_t*>(lParam);
    if (!area || std::wcscmp(area, L"ImmersiveColorSet") != 0) return;
    if (ReadNightSetting().Chosen) return;
    ApplyColourScheme(window, true);
}

LRESULT OnEraseBackground(HWND window, HDC dc) {
    RECT client{};
    GetClientRect(window, &client);
    FillRect(dc, &client, PaletteBrush(PaletteRole::Page));
    return 1;
}
