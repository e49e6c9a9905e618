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
