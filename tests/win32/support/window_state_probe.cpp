/*
 * Asks a window of another process about its state through a hook DLL set on that window's thread,
 * and shared memory where the answer is written. ProbeChannel opens the named mapping, loads the
 * DLL to get its hook procedure, and keeps one WH_GETMESSAGE hook, moving it when the window's
 * thread changes. ProbeWindowState posts a numbered request and polls the record until that number
 * comes back, so the answer follows every message posted before it. The Wait functions repeat the
 * probe until nothing is pending or paint is needed.
 */
#include "tests/win32/support/window_state_probe.h"

#include <string>
#include <vector>

#include "tests/win32/probe/window_state_record.h"

namespace {

std::wstring ProbeDllPath() {
    wchar_t self[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, length);
    // Keeps the folder of the test executable, so the DLL is looked for next to it.
    path.erase(path.find_last_of(L"\\/") + 1);
    return path + L"window_state_probe.dll";
}

// One per test process, through Channel(). The mapping, DLL and hook stay open across probes and
// tests.
struct ProbeChannel {
    HANDLE Mapping = nullptr;
    WindowStateRecord* Record = nullptr;
    HMODULE Dll = nullptr;
    HOOKPROC Hook = nullptr;
    DWORD HookedThread = 0;
    HHOOK HookHandle = nullptr;
    LONG LastRequest = 0;
    UINT Message = 0;

    bool Open() {
        // After a successful first open, later calls reuse the channel.
        if (Record) return true;
        Message = RegisterWindowMessageW(WINDOW_STATE_PROBE_MESSAGE);
        Mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                     sizeof(WindowStateRecord), WINDOW_STATE_PROBE_MAPPING);
        if (!Mapping) return false;
        Record = static_cast<WindowStateRecord*>(
            MapViewOfFile(Mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(WindowStateRecord)));
        Dll = LoadLibraryW(ProbeDllPath().c_str());
        if (Dll) Hook = reinterpret_cast<HOOKPROC>(GetProcAddress(Dll, WINDOW_STATE_PROBE_HOOK));
        return Record && Hook;
    }

    bool HookThreadOf(HWND window) {
        DWORD thread = GetWindowThreadProcessId(window, nullptr);
        if (!thread) return false;
        if (thread == HookedThread) return true;
        if (HookHandle) UnhookWindowsHookEx(HookHandle);
        // The hook procedure lives in the DLL, which the system loads into the window's process to
        // run it there on that thread.
        HookHandle = SetWindowsHookExW(WH_GETMESSAGE, Hook, Dll, thread);
        HookedThread = HookHandle ? thread : 0;
        return HookHandle != nullptr;
    }
};

ProbeChannel& Channel() {
    static ProbeChannel channel;
    return channel;
}

}  // namespace

bool ProbeWindowState(HWND window, UINT menuCommand, WindowState* state, DWORD timeoutMs) {
    ProbeChannel& channel = Channel();
    if (!channel.Open() || !channel.HookThreadOf(window)) return false;
    // Each request has its own number, so an answer left over from an earlier, timed-out probe is
    // never taken for this one.
    const LONG request = ++channel.LastRequest;
    if (!PostMessageW(window, channel.Message, static_cast<WPARAM>(request), menuCommand)) return false;
    const DWORD start = GetTickCount();
    while (channel.Record->Answered != request) {
        // Gives up once the time runs out or the window has been destroyed.
        if (GetTickCount() - start > timeoutMs || !IsWindow(window)) return false;
        Sleep(2);
    }
    // Orders the read of Answered before the reads of the rest of the record written by the other
    // process.
    MemoryBarrier();
    const WindowStateRecord& record = *channel.Record;
    state->HasScrollBarInfo = record.HasScrollInfo != FALSE;
    state->ScrollMax = record.ScrollMax;
    state->ScrollPos = record.ScrollPos;
    // An all-ones MenuState means no such menu item. Checked and grayed are only reported for an
    // item that exists.
    state->MenuItemExists = record.MenuState != 0xFFFFFFFFu;
    state->MenuItemChecked = state->MenuItemExists && (record.MenuState & MF_CHECKED) != 0;
    state->MenuItemGrayed = state->MenuItemExists && (record.MenuState & MF_GRAYED) != 0;
    state->NeedsPaint = record.NeedsPaint != FALSE;
    state->InputPending = record.InputPending != FALSE;
    return true;
}

bool WaitUntilHandled(HWND window) {
    WindowState ignored;
    // A probe with no menu item answers only after the earlier posted messages have been handled.
    return ProbeWindowState(window, 0, &ignored);
}

namespace {

BOOL CALLBACK CollectChild(HWND child, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(child);
    return TRUE;
}

}  // namespace

bool WaitUntilPainted(HWND window) {
    std::vector<HWND> windows{window};
    // EnumChildWindows visits every descendant, so the controls of nested windows are checked too.
    EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&windows));
    // One 10-second deadline covers all the windows together, not each one.
    const DWORD start = GetTickCount();
    for (HWND each : windows) {
        WindowState state;
        do {
            // A paint comes once the queue is empty: after the answer. A
            // control may be made again meanwhile (the toolbar, for another
            // scheme): the one that went needs no paint.
            if (!ProbeWindowState(each, 0, &state)) {
                if (each == window || IsWindow(each)) return false;
                state.NeedsPaint = false;
                break;
            }
            if (!state.NeedsPaint) break;
            Sleep(10);
        } while (GetTickCount() - start < 10000);
        // Still needing a paint when time ran out fails the wait.
        if (state.NeedsPaint) return false;
    }
    return true;
}

bool WaitUntilInputHandled(HWND window) {
    const DWORD start = GetTickCount();
    WindowState state;
    do {
        // Input sent to the foreground may reach the queue a moment later.
        Sleep(50);
        if (!ProbeWindowState(window, 0, &state)) return false;
        // With the input taken from the queue, one more probe waits until the messages it produced
        // have been handled.
        if (!state.InputPending) return WaitUntilHandled(window);
    } while (GetTickCount() - start < 10000);
    return false;
}
