#include "platform/win32/message_box_port.h"

#include <windows.h>

#include <cwchar>

#include "platform/win32/dialog.h"
#include "platform/win32/wide_text.h"

namespace {

// The message box is made by the system; while it is being made, a hook on
// this thread's window creation takes its procedure, so that its colours
// come from the same hooks as the program's own dialogs (the system's by
// day). One box at a time: a box shown from inside another keeps the
// system's colours.
HHOOK CreationHook = nullptr;
WNDPROC BoxProcedure = nullptr;

LRESULT CALLBACK ColouredBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const INT_PTR answer = DialogLook(box, message, wParam)) return answer;
    return CallWindowProcW(BoxProcedure, box, message, wParam, lParam);
}

bool IsDialogClass(HWND window) {
    wchar_t name[8] = {};
    return GetClassNameW(window, name, 8) && std::wcscmp(name, L"#32770") == 0;
}

LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam) {
    const HHOOK hook = CreationHook;
    if (code == HCBT_CREATEWND && !BoxProcedure && IsDialogClass(reinterpret_cast<HWND>(wParam))) {
        HWND box = reinterpret_cast<HWND>(wParam);
        BoxProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ColouredBoxProc)));
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

int32_t MessageBoxPort::ShowMessage(void* owner, const char16_t* text, const char16_t* caption,
                                    uint32_t style) {
    const bool watched = !CreationHook;
    if (watched) CreationHook = SetWindowsHookExW(WH_CBT, WatchCreation, nullptr, GetCurrentThreadId());
    const int32_t answer = MessageBoxW(static_cast<HWND>(owner), AsWide(text), AsWide(caption), style);
    if (watched && CreationHook) {
        UnhookWindowsHookEx(CreationHook);
        CreationHook = nullptr;
        BoxProcedure = nullptr;
    }
    return answer;
}
