// Times the reader's handlers under Wine on a real window with the letters
// alone and with vowel points and accents, in one run: Page Down through the
// largest article, Next Article, Go to Verse, switching Points and Accents,
// the largest article shown (read, its marks loaded, laid out, drawn) and
// laid out again.
// Prints figures; it is a tool, not a test.
//   marks_timing.exe [face]     (default "Ezra SIL")
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/win32/timing_support.h"
#include "platform/ports.h"
#include "platform/win32/resource_record_source.h"
#include "settings/app_settings.h"
#include "store/navigation.h"
#include "store/shown_marks.h"
#include "platform/allocation.h"
#include "store/record_loader.h"
#include "verses/verse_index.h"
#include "verses/verse_selection.h"
#include "view/article_view.h"
#include "view/mark_codes.h"
#include "view/win32/gdi_text_device.h"

namespace {
constexpr int32_t kPointSize = 16;
constexpr Rect kViewRect{10, 10, 10 + 620, 10 + 420};
constexpr int kRuns = 21;
constexpr double kHandlerGoalMs = 16.0;
constexpr double kLargestGoalMs = 30.0;

// The number of the article with the most bytes of letters.
int LargestArticle(uint32_t* size) {
    int largest = 0;
    *size = 0;
    for (int number = 1; number <= kArticleCount; ++number) {
        uint32_t length = 0;
        uint8_t* bytes = LoadRecord(number, nullptr, &length);
        if (!bytes) continue;
        if (length > *size) {
            *size = length;
            largest = number;
        }
        PlainFree(bytes);
    }
    return largest;
}

void Print(const char* setting, const char* what, const Timing& t, double goal) {
    std::printf("%-8s %-60s median %7.3f ms  min %7.3f  max %7.3f  %s\n", setting, what, t.Median, t.Min,
                t.Max, t.Median < goal ? "(under goal)" : "(OVER GOAL)");
}

void TimeHandlers(HWND window, uint32_t marks, const VerseIndex& index, int largest) {
    const char* setting = marks == kShowLetters ? "letters" : "accents";
    AppSettings.Marks = marks;
    // The first article shown with marks shapes each of its letters with
    // their marks for the first time; later ones find most of them known.
    const double start = NowMs();
    ShowMarksAsSet(window);
    GdiFlush();
    std::printf("%-8s the article shown first in this setting: %.3f ms\n", setting, NowMs() - start);
    ArticleView*& view = AppSettings.View;
    std::printf("%-8s shown: level %u (the face draws up to %u)\n", setting, ShownMarksLevel(view),
                MarksTheViewFontDraws(view) & ~kOmitExtraordinaryDots);

    GoToArticle(window, uint16_t(largest));
    Print(setting, "Page Down through the largest article", TimeRuns(kRuns, [&](int) {
              if (view->TopLine >= ComputeMaxTopLine(view)) ScrollArticleView(view, -view->TopLine, 0, kClampAtEnd);
              ScrollArticleView(view, PageStep(view->LinesDrawn, 0), kRedraw, kClampAtEnd);
          }), kHandlerGoalMs);
    GoToArticle(window, 1);
    Print(setting, "Next Article", TimeRuns(kRuns, [&](int) { StepArticle(window, 1); }), kHandlerGoalMs);

    const VerseSpan spans[] = {{0, 5, 21, 21}, {26, 119, 170, 176}, {8, 3, 4, 4}, {38, 36, 21, 23},
                               {11, 53, 1, 12}, {4, 34, 12, 12}, {33, 4, 14, 14}};
    constexpr int kSpans = int(sizeof spans / sizeof spans[0]);
    Print(setting, "Go to Verse: shown, scrolled, marked, drawn",
          TimeRuns(kRuns, [&](int i) { GoToVerse(window, index, spans[i % kSpans]); }), kHandlerGoalMs);

    // The largest article after another one, so that each run reads it anew.
    Print(setting, "the largest article shown (read, laid out, drawn)", TimeRuns(kRuns,
              [&](int) { GoToArticle(window, 1); },
              [&](int) { GoToArticle(window, uint16_t(largest)); }), kLargestGoalMs);
    Print(setting, "the largest article laid out", TimeRuns(kRuns, [&](int) {
              LayoutArticle(view, view->Text, kKeepPrevious);
          }), kLargestGoalMs);
}

// The View menu's commands, each timed from the setting it changes: the
// marks loaded (or dropped), the article laid out again and drawn.
void TimeSwitching(HWND window, int article, const char* where) {
    GoToArticle(window, uint16_t(article));
    struct Switch {
        const char* What;
        uint32_t From;
        void (*Command)();
    };
    const Switch switches[] = {
        {"Vowel Points on (letters to points)", kShowLetters, ToggleVowelPoints},
        {"Accents on (points to accents)", kShowPoints, ToggleAccents},
        {"Accents off (accents to points)", kShowPointsAndAccents, ToggleAccents},
        {"Vowel Points off (accents to letters)", kShowPointsAndAccents, ToggleVowelPoints},
    };
    for (const Switch& one : switches) {
        const std::string what = std::string(one.What) + ", " + where;
        Print("switch", what.c_str(), TimeRuns(kRuns,
                  [&](int) {
                      AppSettings.Marks = one.From;
                      ShowMarksAsSet(window);
                  },
                  [&](int) {
                      one.Command();
                      ShowMarksAsSet(window);
                  }), kHandlerGoalMs);
    }
}
}  // namespace

int main(int argc, char** argv) {
    setvbuf(stdout, nullptr, _IONBF, 0);
    StartWithUnicodeFont(u"Ezra SIL", kPointSize);
    if (argc > 1) UseFaceArgument(argv[1]);
    const TimingPorts ports;

    AppSettings.Lesson = 1;
    AppSettings.Marks = kShowLetters;
    const TimingWindow shown(kViewRect);
    if (!shown.Shown()) return 2;
    HWND window = shown.Window();
    const VerseIndex* index = BookVerseIndex();
    uint32_t largestSize = 0;
    const int largest = LargestArticle(&largestSize);
    if (!index || !largest) {
        std::fprintf(stderr, "the book did not load\n");
        return 2;
    }
    std::printf("face %ls at %d points; the largest article is %d (%u bytes of letters)\n",
                AsWide(AppSettings.Font.FontName), kPointSize, largest, largestSize);
    TimeHandlers(window, kShowLetters, *index, largest);
    TimeHandlers(window, kShowPointsAndAccents, *index, largest);
    AppSettings.Marks = kShowLetters;
    TimeSwitching(window, 1, "Genesis 1");
    TimeSwitching(window, largest, "the largest article");

    return 0;
}
