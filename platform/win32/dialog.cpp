/*
 * Every dialog RunDialog shows runs through one shared procedure, which offers each message first
 * to the installed opened and colour hooks and then to the dialog's own procedure. RunDialog parks
 * that procedure in Pending. At the dialog's first message the shared procedure moves it into
 * DWLP_USER, so a dialog opened from inside this one can reuse Pending without taking over this
 * dialog's procedure.
 */
#include "platform/win32/dialog.h"

namespace {
DialogColoursHook ColoursHook = nullptr;
DialogOpenedHook OpenedHook = nullptr;
// The procedure of the dialog being made, until it keeps its own in
// DWLP_USER with its first message.
DLGPROC Pending = nullptr;

INT_PTR CALLBACK ColouredDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DLGPROC procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!procedure) {
        procedure = Pending;
        SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(procedure));
    }
    // A nonzero answer, a brush from the colour hook, ends the message here. The dialog's own
    // procedure is then not called for that message.
    if (const INT_PTR answer = DialogLook(dialog, message, wParam)) return answer;
    return procedure ? procedure(dialog, message, wParam, lParam) : FALSE;
}
}  // namespace

INT_PTR DialogLook(HWND dialog, UINT message, WPARAM wParam) {
    if (message == WM_INITDIALOG && OpenedHook) OpenedHook(dialog);
    if (ColoursHook && message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        return ColoursHook(message, reinterpret_cast<HDC>(wParam));
    return 0;
}

INT_PTR RunDialog(int templateId, HWND owner, DLGPROC procedure, void* request) {
    Pending = procedure;
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), owner, ColouredDialogProc,
                           reinterpret_cast<LPARAM>(request));
}

void SetDialogColoursHook(DialogColoursHook hook) { ColoursHook = hook; }
void SetDialogOpenedHook(DialogOpenedHook hook) { OpenedHook = hook; }

INT_PTR SetDialogResult(HWND dialog, LONG_PTR result) {
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
    return TRUE;
}
