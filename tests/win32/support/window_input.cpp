/*
 * Sends input to a window, either by posting the messages a real key, command, scroll bar, wheel
 * or mouse click would produce, or by typing through SendInput. Posted messages go straight into
 * the window's queue in the order posted. TypeKeys needs the window in the foreground first.
 */
#include "tests/win32/support/window_input.h"

#include <vector>

void PressKey(HWND window, WORD virtualKey) {
    const UINT scanCode = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    // lParam carries a repeat count of 1 and the scan code in bits 16 to 23. On the key-up, bits
    // 30 and 31 are also set, marking the key as previously down and now released.
    PostMessageW(window, WM_KEYDOWN, virtualKey, 1 | (scanCode << 16));
    PostMessageW(window, WM_KEYUP, virtualKey, 1 | (scanCode << 16) | 0xC0000000u);
}

void SendCommand(HWND window, WORD command) {
    // A high word of 0 and no control handle mark the command as coming from a menu.
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void ScrollBarRequest(HWND window, WORD request, short thumbPosition) {
    // The thumb position goes in the high word and is only used for SB_THUMBTRACK and
    // SB_THUMBPOSITION.
    PostMessageW(window, WM_VSCROLL, MAKEWPARAM(request, static_cast<WORD>(thumbPosition)), 0);
}

void TurnWheel(HWND window, short delta) {
    RECT rect;
    GetWindowRect(window, &rect);
    // WM_MOUSEWHEEL carries screen coordinates, so the centre of the window rectangle is used.
    const LPARAM screenPoint = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    PostMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), screenPoint);
}

void ClickAt(HWND window, int x, int y) {
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void DoubleClickAt(HWND window, int x, int y) {
    ClickAt(window, x, y);
    PostMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

bool TypeKeys(HWND window, std::initializer_list<WORD> chord) {
    SetForegroundWindow(window);
    // Waits up to 100 × 10 ms, about one second, for the window to come to the front.
    for (int i = 0; i < 100 && GetForegroundWindow() != window; ++i) Sleep(10);
    if (GetForegroundWindow() != window) return false;
    std::vector<INPUT> inputs;
    for (WORD key : chord) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    for (auto key = std::rbegin(chord); key != std::rend(chord); ++key) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *key;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    const UINT count = static_cast<UINT>(inputs.size());
    // SendInput returns how many events it inserted, so fewer than all means the input was
    // refused.
    return SendInput(count, inputs.data(), sizeof(INPUT)) == count;
}
