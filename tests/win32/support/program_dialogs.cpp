/*
 * Finds the program's dialogs by enumerating top-level windows and testing each against a
 * DialogQuery, then drives a found dialog from the test process. FindProgramDialog,
 * CountProgramDialogs and WaitForProgramDialog share one EnumWindows callback that records matches
 * in a DialogSearch, and WaitForProgramDialog polls FindProgramDialog every 10 ms. The other
 * functions read dialog and list box text, and press a button or pick a list item the way a click
 * would. PressDialogButton then waits for the dialog to disappear.
 */
#include "tests/win32/support/program_dialogs.h"

#include <cwchar>

namespace {

// State of one enumeration, passed to MatchDialog through its LPARAM. When counting, Found ends up
// holding the last match.
struct DialogSearch {
    DWORD ProcessId;
    DialogQuery Query;
    HWND Found;
    bool CountAll = false;   // go on past the first, counting
    int Count = 0;
};

// Every condition set in the query must hold. Class "#32770" is the system dialog class, which
// message boxes also use. The caption must match exactly and case-sensitively, and is read as at
// most 255 characters.
bool Answers(HWND window, const DialogQuery& query) {
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (wcscmp(className, L"#32770") != 0) return false;
    if (query.Caption) {
        wchar_t caption[256] = {};
        GetWindowTextW(window, caption, 256);
        if (wcscmp(caption, query.Caption) != 0) return false;
    }
    if (query.ControlId && !GetDlgItem(window, query.ControlId)) return false;
    return !query.Owner || GetWindow(window, GW_OWNER) == query.Owner;
}

// Returning TRUE makes EnumWindows go on to the next window. A match returns CountAll, so a plain
// search stops at the first match and a count visits every window.
BOOL CALLBACK MatchDialog(HWND window, LPARAM searchAddress) {
    auto* search = reinterpret_cast<DialogSearch*>(searchAddress);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // Windows of other processes, hidden windows and windows that fail the query are skipped.
    if (owner != search->ProcessId || !IsWindowVisible(window) || !Answers(window, search->Query))
        return TRUE;
    search->Found = window;
    ++search->Count;
    return search->CountAll;
}

}  // namespace

HWND FindProgramDialog(DWORD processId, const DialogQuery& query) {
    DialogSearch search{processId, query, nullptr};
    EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

int CountProgramDialogs(DWORD processId, const DialogQuery& query) {
    DialogSearch search{processId, query, nullptr, true};
    EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
    return search.Count;
}

// The do-while looks once even with a timeout of 0. The unsigned tick difference stays right when
// GetTickCount wraps.
HWND WaitForProgramDialog(DWORD processId, const DialogQuery& query, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    do {
        if (HWND dialog = FindProgramDialog(processId, query)) return dialog;
        Sleep(10);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

bool WaitForDialogToClose(HWND dialog, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    // A dialog that is hidden but not yet destroyed already counts as closed.
    while (IsWindow(dialog) && IsWindowVisible(dialog)) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(10);
    }
    return true;
}

std::wstring WindowText(HWND window) {
    wchar_t text[512] = {};
    // WM_GETTEXT is marshalled across processes by the system. Text longer than 511 characters
    // comes back cut.
    SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    return text;
}

std::wstring DialogMessageText(HWND dialog) {
    // A message box shows its text in the static control 0xFFFF.
    HWND text = GetDlgItem(dialog, 0xFFFF);
    if (!text) return {};
    wchar_t buffer[512] = {};
    GetWindowTextW(text, buffer, 512);
    return buffer;
}

bool PressDialogButton(HWND dialog, int buttonId) {
    HWND button = GetDlgItem(dialog, buttonId);
    if (!button) return false;
    // The click is posted rather than sent, so this thread is not held while the dialog handles it
    // and closes.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    return WaitForDialogToClose(dialog);
}

bool PickListItem(HWND dialog, int listId, const std::wstring& item) {
    HWND list = GetDlgItem(dialog, listId);
    // A start index of -1 searches the whole list. LB_FINDSTRINGEXACT ignores case, and LB_ERR is
    // negative.
    const LRESULT index = SendMessageW(list, LB_FINDSTRINGEXACT, WPARAM(-1),
                                       reinterpret_cast<LPARAM>(item.c_str()));
    if (index < 0) return false;
    SendMessageW(list, LB_SETCURSEL, WPARAM(index), 0);
    // LB_SETCURSEL sends no notification, so the LBN_SELCHANGE a click would produce is sent to
    // the dialog by hand. SendMessageW returns once the dialog has handled it.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    return true;
}

std::wstring ListItemText(HWND list, LRESULT index) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, WPARAM(index), 0);
    if (length < 0) return {};
    // One extra character for the terminator LB_GETTEXT writes, which the resize then drops.
    std::wstring text(size_t(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(size_t(length));
    return text;
}

std::vector<std::wstring> ListItemTexts(HWND list) {
    std::vector<std::wstring> items;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) items.push_back(ListItemText(list, i));
    return items;
}
