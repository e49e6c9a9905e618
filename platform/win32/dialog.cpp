#include "platform/win32/dialog.h"

namespace {
DialogColoursHook ColoursHook = nullptr;
// The procedure of the dialog being made, until it keeps its own in
// DWLP_USER with its first message.
DLGPROC Pending = nullptr;

INT_PTR CALLBACK ColouredDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DLGPROC procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!procedure) {
        procedure = Pending;
        SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(procedure));
    }
    if (ColoursHook && message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        if (const INT_PTR brush = ColoursHook(message, reinterpret_cast<HDC>(wParam))) return brush;
    }
    return procedure ? procedure(dialog, message, wParam, lParam) : FALSE;
}
}  // namespace

INT_PTR RunDialog(int templateId, HWND owner, DLGPROC procedure, void* request) {
    Pending = procedure;
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), owner, ColouredDialogProc,
                           reinterpret_cast<LPARAM>(request));
}

void SetDialogColoursHook(DialogColoursHook hook) { ColoursHook = hook; }

INT_PTR SetDialogResult(HWND dialog, LONG_PTR result) {
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
    return TRUE;
}
