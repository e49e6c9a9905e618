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
