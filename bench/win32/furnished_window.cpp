// The smallest window program with the reader's furniture: the reader's
// menu, manifest and a toolbar of six buttons with its pictures, painting a
// line of text. startup_timing's second baseline, so the reader's start can
// be read against a window that carries what it carries.
#include <windows.h>
#include <commctrl.h>

#include "resources/resource_ids.h"

namespace {

// Handles the window's messages: on WM_CREATE it makes the toolbar, on WM_PAINT it draws one line
// of text, and on WM_DESTROY it ends the message loop.
LRESULT CALLBACK FurnishedWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        // Button i shows picture i of the IDB_TOOLBAR strip and sends commands[i], so this order
        // must follow the pictures' order in that bitmap.
        const int commands[TOOLBAR_IMAGE_COUNT] = {IDM_PREVIOUS_ARTICLE, IDM_CHOOSE_ARTICLE, IDM_NEXT_ARTICLE,
                                                   IDM_FONT, IDM_SEARCH, IDM_SEARCH_AGAIN};
        TBBUTTON buttons[TOOLBAR_IMAGE_COUNT] = {};
        for (int i = 0; i < TOOLBAR_IMAGE_COUNT; ++i) {
            buttons[i].iBitmap = i;
            buttons[i].idCommand = commands[i];
            buttons[i].fsState = TBSTATE_ENABLED;
            buttons[i].fsStyle = TBSTYLE_BUTTON;
        }
        // The pictures come from this module's resources, through the instance in CREATESTRUCT.
        // Buttons and pictures are both TOOLBAR_IMAGE_SIZE square. The handle is not kept; the
        // toolbar is a child, so it goes with the window.
        CreateToolbarEx(window, WS_CHILD | WS_VISIBLE, IDC_TOOLBAR, TOOLBAR_IMAGE_COUNT,
                        reinterpret_cast<LPCREATESTRUCTW>(lParam)->hInstance, IDB_TOOLBAR, buttons,
                        TOOLBAR_IMAGE_COUNT, TOOLBAR_IMAGE_SIZE, TOOLBAR_IMAGE_SIZE, TOOLBAR_IMAGE_SIZE,
                        TOOLBAR_IMAGE_SIZE, sizeof(TBBUTTON));
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        TextOutW(dc, 10, 40, L"Furnished window", 16);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        // The quit message makes GetMessageW return 0 in WinMain, ending its loop with exit code
        // 0.
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    // This registers the toolbar class, which CreateToolbarEx needs during WM_CREATE.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = FurnishedWndProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszMenuName = MAKEINTRESOURCEW(IDR_MAIN_MENU);
    windowClass.lpszClassName = L"FurnishedWindow";
    if (!RegisterClassW(&windowClass)) return 1;
    HWND window = CreateWindowExW(0, L"FurnishedWindow", L"Furnished", WS_OVERLAPPEDWINDOW, 40, 40, 640,
                                  480, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    // GetMessageW returns -1 on error, so testing for > 0 also stops the loop on failure, not only
    // on WM_QUIT.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
