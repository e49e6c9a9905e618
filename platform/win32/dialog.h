// The one shape of the program's modal dialogs. A dialog unit keeps one state
// record (only one instance is open at a time), shows the dialog with
// RunDialog, resets the record in its OnInitDialog from what RunDialog was
// handed and releases what the record holds only in its OnDestroy. Its
// procedure is a switch of one-line cases, each calling an On... handler.
#pragma once
#include <windows.h>

// Runs template templateId of the program's own resources modally over owner;
// procedure receives request as WM_INITDIALOG's lParam. What EndDialog was
// given, or -1 when the dialog could not be made.
INT_PTR RunDialog(int templateId, HWND owner, DLGPROC procedure, void* request);

// The colours of every dialog RunDialog shows: given a WM_CTLCOLOR... message
// and its device context, the hook sets the colours and answers a brush, or
// 0 to leave the message to the dialog and the system (the day's colours).
// The shell installs it; the dialog's own procedure never sees what it answers.
using DialogColoursHook = INT_PTR (*)(UINT message, HDC dc);
void SetDialogColoursHook(DialogColoursHook hook);
// Called with every dialog RunDialog makes, before its own procedure sees
// WM_INITDIALOG and before it is shown (the shell darkens its title bar).
using DialogOpenedHook = void (*)(HWND dialog);
void SetDialogOpenedHook(DialogOpenedHook hook);
// Both hooks for a dialog the system makes (a common dialog's hook procedure
// hands its messages here): the brush for a WM_CTLCOLOR... message, or 0 for
// every message left to the dialog.
INT_PTR DialogLook(HWND dialog, UINT message, WPARAM wParam);

// The request handed to RunDialog, read back from WM_INITDIALOG's lParam.
template <typename Request>
Request* DialogRequest(LPARAM lParam) {
    return reinterpret_cast<Request*>(lParam);
}

// Deletes a font (or other GDI object) the dialog made for itself, and
// forgets it: OnDestroy's work.
template <typename Object>
void DeleteDialogObject(Object* object) {
    if (*object) DeleteObject(*object);
    *object = nullptr;
}

// A dialog procedure's answer to a message it handled that needs a result of
// its own (WM_ERASEBKGND, WM_GETDLGCODE): the result goes in DWLP_MSGRESULT.
INT_PTR SetDialogResult(HWND dialog, LONG_PTR result);
