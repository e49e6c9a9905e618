// Times the Weekly Portion dialog under Wine: from the command to the dialog
// painted with a year of Sabbaths (the calendar computed and the rows made on
// opening), the first time (the readings record and the verse index read)
// and again, beside an empty dialog of the same size opened in the same run.
// A second thread waits for each dialog, paints it and closes it. Prints
// figures; it is a tool, not a test.
//   weekly_portion_timing.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/win32/timing_support.h"
#include "platform/win32/local_calendar.h"
#include "portions/portion_readings.h"
#include "portions/portion_rows.h"
#include "portions/win32/weekly_portion_dialog.h"
#include "verses/verse_index.h"

namespace {
constexpr int32_t kPointSize = 20;
constexpr Rect kViewRect{10, 10, 10 + 620, 10 + 420};
constexpr int kRuns = 15;

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}
}  // namespace

int main() {
    setvbuf(stdout, nullptr, _IONBF, 0);
    StartWithUnicodeFont(u"Frank Ruehl CLM", kPointSize);
    const TimingPorts ports;
    LocalCalendar calendar;
    Ports.Calendar = &calendar;
    AppSettings.Lesson = 1;
    const TimingWindow shown(kViewRect);
    if (!shown.Shown()) return 2;
    double start = NowMs();
    BookVerseIndex();
    const double index = NowMs() - start;
    start = NowMs();
    BookPortionReadings();
    std::printf("first use: the verse index built %.1f ms, the readings record read %.1f ms\n", index, NowMs() - start);
    std::printf("command to the dialog painted, the first time (Wine's fonts and the shaping engine cold): %.1f ms\n",
                OpenToPainted(L"Weekly Portion", [&] { ShowWeeklyPortionDialog(shown.Window()); }));
    std::vector<double> dialog, empty;
    for (int run = 0; run < kRuns; ++run) {
        dialog.push_back(OpenToPainted(L"Weekly Portion", [&] { ShowWeeklyPortionDialog(shown.Window()); }));
        empty.push_back(EmptyDialogToPainted(shown.Window()));
    }
    std::printf("command to the dialog painted with a year of Sabbaths: median %.2f ms  min %.2f  max %.2f (goal 50)\n"
                "  beside it, an empty dialog with one button: median %.2f ms\n",
                Median(dialog), *std::min_element(dialog.begin(), dialog.end()),
                *std::max_element(dialog.begin(), dialog.end()), Median(empty));
    const LocalDate today = calendar.Today();
    const Timing rows = TimeRuns(kRuns, [&](int) {
        YearOfSabbaths(*BookPortionReadings(), FixedFromCivil({today.Year, today.Month, today.Day}),
                       PortionSchedule::Diaspora);
    });
    std::printf("of which the year's rows (calendar, schedule, dates and names): median %.3f ms\n", rows.Median);
    return 0;
}
