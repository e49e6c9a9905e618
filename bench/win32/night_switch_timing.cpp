// Times View > Night Reading under Wine on the reader's own main window (its
// menu, its toolbar, Genesis 1 shown): the handler (the setting stored, the
// palette switched, the toolbar's pictures swapped for the scheme's, the
// window invalidated), and the handler with everything it invalidated painted,
// to night and back to the day. Prints figures; it is a tool, not a test.
//   night_switch_timing.exe [runs]
// It stores a face when none is stored (the first-run choice would wait for
// a user) and leaves Night as it found it (a value other than 0 or 1 counts
// as none stored).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/colour_scheme.h"
#include "app/screen_dpi.h"
#include "app/start_up.h"
#include "bench/win32/timing_support.h"
#include "platform/allocation.h"
#include "settings/night_setting.h"
#include "settings/settings_values.h"

namespace {
constexpr double kGoalMs = 16.0;

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

struct Figures {
    std::vector<double> Handler, Painted;
};

void Report(const char* what, std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const double median = samples[samples.size() / 2];
    std::printf("%-44s median %7.3f ms  min %7.3f  max %7.3f  %s\n", what, median, samples.front(), samples.back(),
                median < kGoalMs ? "(under 16 ms)" : "(OVER 16 ms)");
}
}  // namespace

int main(int argc, char** argv) {
    setvbuf(stdout, nullptr, _IONBF, 0);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    ClearAppSettings();
    AppSettings.Instance = GetModuleHandleW(nullptr);
    InstallPlatformPorts();
    TakeScreenDpi(WindowDpi(nullptr));
    if (char16_t* face = ReadString(kValueFontName)) PlainFree(face);
    else WriteString(kValueFontName, u"Ezra SIL");
    const NightSetting before = ReadNightSetting();
    StoreNight(false);
    HWND window = StartInstance(SW_SHOWNORMAL);
    if (!window) {
        std::fprintf(stderr, "the reader's window did not open (is a reader running in this session?)\n");
        return 2;
    }
    PumpMessages();
    Figures toNight, toDay;
    for (int run = 0; run < runs; ++run) {
        for (Figures* figures : {&toNight, &toDay}) {
            PumpMessages();
            GdiFlush();
            const double start = NowMs();
            ToggleNightReading(window);
            GdiFlush();
            const double handled = NowMs();
            RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            GdiFlush();
            figures->Handler.push_back(handled - start);
            figures->Painted.push_back(NowMs() - start);
        }
    }
    std::printf("View > Night Reading on the reader's window, %d runs each way\n", runs);
    Report("to night: the handler", toNight.Handler);
    Report("to night: the handler and its painting", toNight.Painted);
    Report("to day: the handler", toDay.Handler);
    Report("to day: the handler and its painting", toDay.Painted);
    if (before.Chosen) StoreNight(before.Night);
    else WriteDword(kValueNight, 0xFFFFFFFF);
    DestroyWindow(window);
    PumpMessages();
    return 0;
}
