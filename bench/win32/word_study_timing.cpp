// Times Word Study under Wine on the real dialog: from a double click's study
// of Genesis 1:1's second word to the dialog painted, the first time (the
// codes, the article's words and a dictionary part loaded) and again with
// them loaded; the lemma index's building on the first lemma query; every
// lemma's list of words, the worst named; and Find All opened on the
// commonest lemma (H853) to its list painted. A second thread waits for each
// dialog, paints it and closes it. Prints figures; it is a tool, not a test.
//   word_study_timing.exe [face [marks]]   (default Frank Ruehl CLM, accents)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/win32/timing_support.h"
#include "settings/app_settings.h"
#include "study/article_words.h"
#include "study/lemma_index.h"
#include "study/word_study.h"
#include "study/win32/word_study_dialog.h"
#include "verses/book_hits.h"
#include "verses/win32/find_all_dialog.h"
#include "view/article_view.h"

namespace {
constexpr int32_t kPointSize = 20;
constexpr Rect kViewRect{10, 10, 10 + 620, 10 + 420};
constexpr int kRuns = 15;

double StartedAtMs = 0;
double PaintedAtMs = 0;

// Waits for the dialog of caption, paints it and everything in it, notes the
// time and closes it.
DWORD WINAPI CloseWhenPainted(void* caption) {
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

// A point of the view on Genesis 1:1's second word.
POINT SecondWordOfFirstVerse() {
    ArticleView* view = AppSettings.View;
    const std::vector<PlacedWord> words = WordPlaces(view->Text, view->TextSize);
    if (words.size() < 2) return POINT{-1, -1};
    for (int32_t y = view->Top; y < view->Top + view->Height; y += 2)
        for (int32_t x = view->Left + view->Width - 1; x > view->Left; x -= 2) {
            const int32_t byte = ByteAtPoint(view, x, y);
            if (byte >= words[1].First && byte <= words[1].Last) return POINT{x, y};
        }
    return POINT{-1, -1};
}
// The floor under this Wine: a dialog as large as Word Study's template with
// one button and nothing else, made from a template in memory.
INT_PTR CALLBACK EmptyDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

double EmptyDialogToPainted(HWND owner) {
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
}  // namespace

int main(int argc, char** argv) {
    setvbuf(stdout, nullptr, _IONBF, 0);
    StartWithUnicodeFont(u"Frank Ruehl CLM", kPointSize);
    if (argc > 1) UseFaceArgument(argv[1]);
    AppSettings.Marks = argc > 2 ? uint32_t(std::atoi(argv[2])) : 2;
    const TimingPorts ports;
    AppSettings.Lesson = 1;
    const TimingWindow shown(kViewRect);
    if (!shown.Shown()) return 2;
    BookVerseIndex();
    const POINT at = SecondWordOfFirstVerse();
    std::printf("face %ls, the word at (%ld, %ld)\n", reinterpret_cast<const wchar_t*>(AppSettings.View->Font.FontName),
                at.x, at.y);
    if (at.x < 0) {
        std::printf("no word found on the first verse's line\n");
        return 2;
    }
    std::printf("double click to the study painted, first use (records loaded): %.1f ms (goal 100)\n",
                OpenToPainted(L"Word Study", [&] { ShowWordStudy(shown.Window(), at.x, at.y); }));
    std::vector<double> samples;
    for (int run = 0; run < kRuns; ++run)
        samples.push_back(OpenToPainted(L"Word Study", [&] { ShowWordStudy(shown.Window(), at.x, at.y); }));
    std::sort(samples.begin(), samples.end());
    std::vector<double> floor;
    for (int run = 0; run < kRuns; ++run) floor.push_back(EmptyDialogToPainted(shown.Window()));
    std::sort(floor.begin(), floor.end());
    std::printf("double click to the study painted, loaded: median %.2f ms  min %.2f  max %.2f (goal 16)\n"
                "  beside it, a dialog of the same size with one button and nothing else: median %.2f ms  min %.2f\n",
                samples[samples.size() / 2], samples.front(), samples.back(), floor[floor.size() / 2], floor.front());

    {
        ArticleView* view = AppSettings.View;
        const Timing study = TimeRuns(kRuns, [&](int) {
            ArticleWords words;
            LoadArticleWords(1, view->Text, view->TextSize, &words);
            WordStudy studied;
            StudyWord(*BookVerseIndex(), 1, view->Text, words, words.Words[1], ShownMarks(view), view->MarksLevel, &studied);
        });
        std::printf("of which the study itself (the words record read, the study composed): median %.2f ms\n", study.Median);
    }
    BookText text;
    double start = NowMs();
    LoadBookText(&text);
    const double decompressed = NowMs() - start;
    LemmaIndex built;
    start = NowMs();
    BuildLemmaIndex(text, &built);
    std::printf("the book's text read: %.1f ms; the lemma index built beside it: %.1f ms (%zu words, %zu KB; "
                "the study builds it while it is open, after its first paint)\n",
                decompressed, NowMs() - start, built.Hits.size(),
                (built.Hits.size() * (sizeof(BookHit) + sizeof(uint32_t)) + built.Firsts.size() * 4) / 1024);
    const LemmaIndex* lemmas = BookLemmaIndex(text);
    if (!lemmas) return 2;
    HitList list;
    double worst = 0;
    uint32_t worstNumber = 0;
    for (uint32_t number = 1; number + 1 < lemmas->Firsts.size(); ++number) {
        if (lemmas->Firsts[number + 1] == lemmas->Firsts[number]) continue;
        const double begin = NowMs();
        ListLemmaHits(*lemmas, *BookVerseIndex(), {uint16_t(number)}, &list);
        const double took = NowMs() - begin;
        if (took > worst) worst = took, worstNumber = number;
    }
    std::printf("every lemma's words listed: worst H%u, %.2f ms\n", worstNumber, worst);
    FindAllOptions options;
    options.Query = RunLemmaQuery;
    options.FieldText = L"853=";
    samples.clear();
    for (int run = 0; run < 5; ++run)
        samples.push_back(OpenToPainted(L"Find All", [&] { ShowFindAllDialog(shown.Window(), options); }));
    std::sort(samples.begin(), samples.end());
    std::printf("Find All Forms for H853 (%zu words) to the list painted: median %.1f ms  max %.1f (goal 100; "
                "the dialog reads the book's text each time it opens)\n",
                size_t(lemmas->Firsts[854] - lemmas->Firsts[853]), samples[samples.size() / 2], samples.back());
    return 0;
}
