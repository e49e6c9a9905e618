// What the timed tools under Wine share: where the generated resources are,
// and a millisecond clock.
#pragma once
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ports.h"
#include "platform/win32/resource_record_source.h"
#include "platform/win32/wide_text.h"
#include "settings/app_settings.h"
#include "store/navigation.h"
#include "view/article_view.h"
#include "view/letter_codes.h"
#include "view/win32/gdi_text_device.h"

// The build's generated/ folder as a Windows path: the first argument, or
// ORVENDEL_BINARY_DIR/generated; a Linux path is reached through drive Z:.
inline std::wstring GeneratedDir(int argc, char** argv) {
    std::wstring dir;
    if (argc > 1) {
        dir = std::wstring(argv[1], argv[1] + std::strlen(argv[1]));
    } else if (const char* binary = std::getenv("ORVENDEL_BINARY_DIR")) {
        dir = std::wstring(binary, binary + std::strlen(binary)) + L"/generated";
    }
    if (!dir.empty() && dir[0] == L'/') dir = L"Z:" + dir;
    std::replace(dir.begin(), dir.end(), L'/', L'\\');
    return dir;
}

// The state a tool times from: no settings but the letters' font, face at
// pointSize, with the Unicode letters.
template <size_t N>
inline void StartWithUnicodeFont(const char16_t (&face)[N], int32_t pointSize) {
    static_assert(N <= sizeof AppSettings.Font.FontName / sizeof(char16_t), "the face name fits");
    ClearAppSettings();
    std::memcpy(AppSettings.Font.FontName, face, sizeof face);
    AppSettings.Font.FontSize = pointSize;
    AppSettings.Font.FontAsciiBase = kUnicodeBase;
}

// The letters' face named on the command line, in place of the one set.
inline void UseFaceArgument(const char* face) {
    const std::u16string name(face, face + std::strlen(face));
    std::memset(AppSettings.Font.FontName, 0, sizeof AppSettings.Font.FontName);
    name.copy(AppSettings.Font.FontName, sizeof AppSettings.Font.FontName / sizeof(char16_t) - 1);
}

// The performance counter in milliseconds.
inline double NowMs() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return double(now.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

// What the shell does after a command: the view drawn again.
class DrawingShell : public ShellPort {
public:
    void RepaintMain(void*, uint32_t) override { DrawArticleView(AppSettings.View, kErase); }
    void UpdateScrollBar(void*) override {}
    void UpdateBookmarkMark(void*) override {}
    void LoadGlyphBitmaps() override {}
    void DeleteGlyphBitmaps() override {}
    void PostQuit(int32_t) override {}
};

// Messages the core would show, written to the error stream instead.
class QuietMessages : public MessagePort {
public:
    int32_t ShowMessage(void*, const char16_t* text, const char16_t*, uint32_t) override {
        std::fprintf(stderr, "message: %ls\n", AsWide(text));
        return kIdOk;
    }
};

// The ports the core calls, as in the program: the book from this tool's
// resources, messages to the error stream, the view drawn again after a
// command.
struct TimingPorts {
    ResourceRecordSource Records;
    QuietMessages Messages;
    DrawingShell Shell;
    TimingPorts() {
        Ports.Records = &Records;
        Ports.Messages = &Messages;
        Ports.Shell = &Shell;
    }
};

// A window of its own with the article view on it, showing the current
// article (AppSettings.Lesson) as the program does; torn down at the end.
// Shown() is false when the article could not be shown.
class TimingWindow {
public:
    explicit TimingWindow(const Rect& viewRect, DWORD visible = WS_VISIBLE)
        : window_(CreateWindowExW(0, L"STATIC", L"timing", WS_OVERLAPPEDWINDOW | visible, 0, 0,
                                  viewRect.Right + 40, viewRect.Bottom + 60, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr)),
          dc_(GetDC(window_)),
          device_(dc_),
          shown_(ShowFirstArticle(window_, &device_, viewRect) == 0) {
        if (!shown_) std::fprintf(stderr, "the first article could not be shown\n");
    }
    TimingWindow(const TimingWindow&) = delete;
    TimingWindow& operator=(const TimingWindow&) = delete;
    ~TimingWindow() {
        if (AppSettings.View) DestroyArticleView(AppSettings.View, kReleaseView);
        AppSettings.View = nullptr;
        ReleaseDC(window_, dc_);
        DestroyWindow(window_);
    }
    HWND Window() const { return window_; }
    bool Shown() const { return shown_; }

private:
    HWND window_;
    HDC dc_;
    GdiTextDevice device_;
    bool shown_;
};


struct Timing {
    double Median, Min, Max, Spread;   // Spread: the interquartile range
};

// runs timings of step(i), each ended by flushing GDI's batch; before(i),
// untimed, sets each run up.
template <typename Before, typename Step>
Timing TimeRuns(int runs, Before before, Step step) {
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        before(i);
        GdiFlush();
        const double start = NowMs();
        step(i);
        GdiFlush();
        samples.push_back(NowMs() - start);
    }
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return Timing{samples[n / 2], samples.front(), samples.back(), samples[n * 3 / 4] - samples[n / 4]};
}
template <typename Step>
Timing TimeRuns(int runs, Step step) {
    return TimeRuns(runs, [](int) {}, step);
}

// Opening a dialog to its first paint, timed: a second thread waits for it.
inline double StartedAtMs = 0;
inline double PaintedAtMs = 0;

// Waits for the dialog of caption, paints it and everything in it, notes the
// time and closes it.
inline DWORD WINAPI CloseWhenPainted(void* caption) {
    HWND dialog = nullptr;
    const double start = NowMs();
    while (!dialog) {
        dialog = FindWindowW(L"#32770", static_cast<const wchar_t*>(caption));
        if (dialog && !IsWindowVisible(dialog)) dialog = nullptr;
        if (NowMs() - start > 10000) {
            std::printf("no %ls dialog opened\n", static_cast<const wchar_t*>(caption));
            return 1;
        }
        Sleep(0);
    }
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    PaintedAtMs = NowMs();
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return 0;
}

// Runs open on this thread while another waits for the dialog painted.
template <typename Open>
double OpenToPainted(const wchar_t* caption, Open open) {
    HANDLE waiter = CreateThread(nullptr, 0, CloseWhenPainted, const_cast<wchar_t*>(caption), 0, nullptr);
    StartedAtMs = NowMs();
    open();
    WaitForSingleObject(waiter, INFINITE);
    CloseHandle(waiter);
    return PaintedAtMs - StartedAtMs;
}

// The floor under this Wine: a dialog of 280 x 200 units (Word Study's
// template) with one button and nothing else, made from a template in memory.
inline INT_PTR CALLBACK EmptyDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

inline double EmptyDialogToPainted(HWND owner) {
    struct alignas(4) Template {
        DLGTEMPLATE Dialog;
        WORD Menu, Class, Title[6];
        WORD PointSize, Face[14];
        alignas(4) DLGITEMTEMPLATE Item;
        WORD ItemClass[2], ItemText[6], ItemData;
    } empty{};
    empty.Dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT | WS_VISIBLE;
    empty.Dialog.cdit = 1;
    empty.Dialog.cx = 280;
    empty.Dialog.cy = 200;
    const wchar_t title[] = L"Empty";
    std::copy(title, title + 6, empty.Title);
    empty.PointSize = 8;
    const wchar_t face[] = L"MS Sans Serif";
    std::copy(face, face + 14, empty.Face);
    empty.Item.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
    empty.Item.x = 223;
    empty.Item.y = 179;
    empty.Item.cx = 50;
    empty.Item.cy = 14;
    empty.Item.id = IDCANCEL;
    empty.ItemClass[0] = 0xFFFF;
    empty.ItemClass[1] = 0x0080;   // a button
    const wchar_t close[] = L"Close";
    std::copy(close, close + 6, empty.ItemText);
    return OpenToPainted(L"Empty", [&] {
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &empty.Dialog, owner, EmptyDialogProc, 0);
    });
}
