// The main window's procedure: a table of messages, each handed to a handler.
#include "app/main_window.h"

#include "app/article_font.h"
#include "app/colour_scheme.h"
#include "app/commands.h"
#include "app/context_menu.h"
#include "app/end_of_session.h"
#include "app/menu_marks.h"
#include "app/painting.h"
#include "app/screen_dpi.h"
#include "app/screen_view.h"
#include "app/scrolling.h"
#include "app/sizing.h"
#include "app/toolbar.h"
#include "dialogs/win32/about_dialog.h"
#include "settings/app_settings.h"
#include "settings/win32/window_placement.h"
#include "platform/ports.h"
#include "store/shut_down.h"
#include "study/win32/word_study_dialog.h"
#include "view/article_view.h"

namespace {

// Until the user picks a font the view draws in a face known to have Hebrew
// letters; the empty face name stays in AppSettings (see display_font.h).
void UseFallbackFaceWhileNoneIsChosen() {
    if (!AppSettings.View || AppSettings.Font.FontName[0] != 0) return;
    FontSpec shown = ShownArticleFont();
    SetArticleFont(AppSettings.View, &shown);
}

// The toolbar first: the view goes below it.
LRESULT OnCreate(HWND window) {
    AppSettings.MainWindow = window;
    TakeScreenDpi(WindowDpi(window));
    CreateToolbar(window);
    LoadFirstArticle(window);
    UseFallbackFaceWhileNoneIsChosen();
    ShowMarksInTheViewFont(window);
    UpdateReverseMark(window, MarkMode::Set);
    UpdateBookmarkMark(window, MarkMode::Set);
    return 0;
}

// The shutdown: the view's device context, the toolbar, the placement, then
// the settings, the view and the bookmarks, and the quit message.
LRESULT OnDestroy(HWND window) {
    ReleaseViewDc(window);
    DestroyToolbar();
    SaveWindowPlacement(window);
    SaveAndQuit();
    return 0;
}

LRESULT OnNotify(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (PaintToolbarBand(lParam, &result)) return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT OnPaint(HWND window, WPARAM wParam) {
    PaintMain(reinterpret_cast<HDC>(wParam), window, kPaintAllParts);
    return 0;
}

// F1: the About box.
LRESULT OnHelp(HWND window) {
    ShowAboutBox(window);
    return TRUE;
}

// The top line before the last click, which a double click goes back to:
// the first click of a double click may have paged.
uint16_t TopLineBeforeClick = 0;

LRESULT OnLButtonDown(HWND window, LPARAM lParam) {
    if (ArticleView* view = AppSettings.View) {
        TopLineBeforeClick = view->TopLine;
        ClickScroll(window, view, short(LOWORD(lParam)), short(HIWORD(lParam)), kRedraw);
    }
    return 0;
}

// A double click studies the word under it and never pages.
LRESULT OnLButtonDblClk(HWND window, LPARAM lParam) {
    ArticleView* view = AppSettings.View;
    if (!view) return 0;
    if (view->TopLine != TopLineBeforeClick) {
        ScrollArticleView(view, int32_t(TopLineBeforeClick) - view->TopLine, kRedraw, kNoClampAtEnd);
        if (Ports.Shell) Ports.Shell->UpdateScrollBar(window);
    }
    ShowWordStudy(window, short(LOWORD(lParam)), short(HIWORD(lParam)));
    return 0;
}

}  // namespace

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:      return OnCreate(window);
        case WM_DESTROY:     return OnDestroy(window);
        case WM_SIZE:        OnSize(window, lParam); return 0;
        case WM_PAINT:       return OnPaint(window, wParam);
        case WM_ERASEBKGND:  return OnEraseBackground(window, reinterpret_cast<HDC>(wParam));
        case WM_SETTINGCHANGE: OnColourSettingChange(window, wParam, lParam); return 0;
        case WM_SYSCOLORCHANGE: OnSystemColourChange(window); return 0;
        case WM_NOTIFY:      return OnNotify(window, message, wParam, lParam);
        case WM_HELP:        return OnHelp(window);
        case WM_KEYDOWN:     return OnKeyDown(window, wParam);
        case WM_COMMAND:
            if (OnCommand(window, LOWORD(wParam)) == 0) return 0;
            break;
        case WM_VSCROLL:     return OnVScroll(window, wParam, lParam);
        case WM_LBUTTONDOWN: return OnLButtonDown(window, lParam);
        case WM_LBUTTONDBLCLK: return OnLButtonDblClk(window, lParam);
        case WM_MOUSEWHEEL:  return OnMouseWheel(window, wParam);
        case WM_CONTEXTMENU: return OnContextMenu(window, lParam);
        case WM_DPICHANGED:  return OnDpiChanged(window, wParam, lParam);
        case WM_QUERYENDSESSION: return OnQueryEndSession();
        case WM_ENDSESSION:  return OnEndSession(window, wParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
