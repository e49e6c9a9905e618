// Times the reader's handlers under Wine on a real window with the letters
// alone and with vowel points and accents, in one run: Page Down through the
// largest article, Next Article, Go to Verse, switching Points and Accents,
// and the largest article shown (read, its marks loaded, laid out, drawn).
// Prints figures; it is a tool, not a test.
//   marks_timing.exe [face]     (default "Ezra SIL")
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/win32/timing_support.h"
#include "platform/ports.h"
#include "platform/win32/resource_record_source.h"
#include "settings/app_settings.h"
#include "store/navigation.h"
#include "store/shown_marks.h"
#include "tests/win32/support/book_articles.h"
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

void Print(const char* setting, const char* what, const Timing& t, double goal) {
    std::printf("%-9s %-46s median %7.3f ms  min %7.3f  max %7.3f  %s\n", setting, what, t.Median, t.Min,
                t.Max, t.Median < goal ? "(under goal)" : "(OVER GOAL)");
}

void TimeHandlers(HWND window, uint32_t marks, const VerseIndex& index, int largest) {
    const char* setting = marks == kShowLetters ? "letters" : "accents";
    AppSettings.Marks = marks;
    ShowMarksAsSet(window);
    ArticleView*& view = AppSettings.View;
    std::printf("%-9s shown: level %u (the face draws up to %u)\n", setting, ShownMarksLevel(view),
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
    Print(setting, "the largest article shown", TimeRuns(kRuns, [&](int) {
              GoToArticle(window, uint16_t(largest));
              GdiFlush();
          }), kLargestGoalMs);
    (void)TimeRuns(1, [&](int) { GoToArticle(window, 1); });

    // The View menu's two commands, each run switching the other way.
    GoToArticle(window, 1);
    const uint32_t before = AppSettings.Marks;
    Print(setting, "Vowel Points switched, Genesis 1", TimeRuns(kRuns, [&](int) {
              ToggleVowelPoints();
              ShowMarksAsSet(window);
          }), kHandlerGoalMs);
    Print(setting, "Accents switched, Genesis 1", TimeRuns(kRuns, [&](int) {
              ToggleAccents();
              ShowMarksAsSet(window);
          }), kHandlerGoalMs);
    GoToArticle(window, uint16_t(largest));
    Print(setting, "Accents switched, the largest article", TimeRuns(kRuns, [&](int) {
              ToggleAccents();
              ShowMarksAsSet(window);
          }), kLargestGoalMs);
    AppSettings.Marks = before;
}
}  // namespace

int main(int argc, char** argv) {
    setvbuf(stdout, nullptr, _IONBF, 0);
    StartWithUnicodeFont(u"Ezra SIL", kPointSize);
    if (argc > 1) UseFaceArgument(argv[1]);
    ResourceRecordSource records;
    QuietMessages messages;
    DrawingShell shell;
    Ports.Records = &records;
    Ports.Messages = &messages;
    Ports.Shell = &shell;

    HWND window = CreateWindowExW(0, L"STATIC", L"timing", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  kViewRect.Right + 40, kViewRect.Bottom + 60, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    HDC windowDc = GetDC(window);
    GdiTextDevice device(windowDc);
    AppSettings.Lesson = 1;
    AppSettings.Marks = kShowLetters;
    if (ShowFirstArticle(window, &device, kViewRect) != 0) {
        std::fprintf(stderr, "the first article could not be shown\n");
        return 2;
    }
    const VerseIndex* index = BookVerseIndex();
    size_t largestSize = 0;
    const int largest = LargestArticle(&largestSize);
    if (!index || !largest) {
        std::fprintf(stderr, "the book did not load\n");
        return 2;
    }
    std::printf("face %ls at %d points; the largest article is %d (%zu bytes of letters)\n",
                AsWide(AppSettings.Font.FontName), kPointSize, largest, largestSize);
    TimeHandlers(window, kShowLetters, *index, largest);
    TimeHandlers(window, kShowPointsAndAccents, *index, largest);

    DestroyArticleView(AppSettings.View, kReleaseView);
    AppSettings.View = nullptr;
    ReleaseDC(window, windowDc);
    DestroyWindow(window);
    return 0;
}
