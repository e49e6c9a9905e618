/*
 * These tests check that the book-wide hit list from FindAllHits matches, hit for hit, where
 * repeated SearchBook calls stop when started from article 1. That includes the wrap back to the
 * first hit and runs with points or accents shown. They then check how the list groups hits by
 * book, its heading and hit rows, its count text, and the empty, absent and single-hit cases. The
 * FindAll fixture builds the verse index and loads the book text for each test, sets the global
 * AppSettings, and releases any article view left in AppSettings.View at teardown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "search/book_search.h"
#include "search/search_pattern.h"
#include "store/navigation.h"
#include "tests/fakes/fake_text_device.h"
#include "tests/unit/built_book_records.h"
#include "verses/article_verses.h"
#include "verses/book_hits.h"
#include "verses/display_order.h"
#include "verses/verse_reference.h"
#include "view/letter_codes.h"
#include "view/mark_codes.h"

namespace {

// Letter codes in display order, as the field builds a pattern.
const std::string kDivineName = TurnedOrder("jefe");   // יהוה, often twice in a verse
const std::string kElohimWithOneLetterOpen = TurnedOrder("am?jn");   // אל?ים
// The star spans up to the next ה before a space, so a hit can be longer than the pattern, which
// the final check of the first test relies on.
const std::string kLordThenWordEnd = TurnedOrder("je*e ");            // from יה to the next ה before a space
const std::string kAbsent = "qzqzq";

class FindAll : public BuiltBookTest {
protected:
    void SetUp() override {
        BuiltBookTest::SetUp();
        // A skipped test returns before the index and text are built, and the settings are never
        // touched.
        if (IsSkipped()) return;
        ASSERT_TRUE(BuildVerseIndex(&index_));
        ASSERT_TRUE(LoadBookText(&text_));
        AppSettings.Font.FontAsciiBase = kLatinBase;
        AppSettings.MainWindow = &window_;
    }
    void TearDown() override {
        // AppSettings.View is global and SearchAgainStops leaves a view there, so it must be
        // released here or the next test inherits it.
        if (AppSettings.View) DestroyArticleView(AppSettings.View, kReleaseView);
        BuiltBookTest::TearDown();
    }

    const HitList& Find(const std::string& pattern) {
        // Each call overwrites list_, so a reference returned by an earlier Find shows the newest
        // list; callers copy Hits when they need them to outlast another Find.
        FindAllHits(text_, index_, reinterpret_cast<const uint8_t*>(pattern.c_str()), &list_);
        return list_;
    }
    const uint8_t* Bytes(uint16_t article) const { return ArticleTextOf(text_, article); }

    // Where each Search Again stops, from the top of article 1 in a reader's
    // view, for count + 1 stops (the last one wraps round to the first hit).
    std::vector<BookHit> SearchAgainStops(const std::string& pattern, size_t count) {
        AppSettings.Lesson = 1;
        // Dropping the old view makes ShowFirstArticle build a fresh one at article 1, so each
        // walk starts from the top and not where the last walk stopped.
        if (AppSettings.View) DestroyArticleView(AppSettings.View, kReleaseView);
        AppSettings.View = nullptr;
        EXPECT_EQ(ShowFirstArticle(&window_, &device_, Rect{0, 0, 600, 400}), 0);
        // Zeroing the whole buffer first keeps the copied pattern terminated, provided it is
        // shorter than the buffer.
        std::memset(AppSettings.SearchString, 0, sizeof AppSettings.SearchString);
        std::memcpy(AppSettings.SearchString, pattern.data(), pattern.size());
        std::vector<BookHit> stops;
        // The loop runs count + 1 times and stops early if no hit is shown, so the caller's size
        // check catches a short walk.
        for (size_t k = 0; k <= count; ++k) {
            if (SearchBook(&window_) != kSearchHitShown) break;
            const ArticleView* view = AppSettings.View;
            // MatchEnd is one past the last matched byte, so a match 600 to 604 gives Last 603 and
            // Length 4, the same form as a listed hit.
            stops.push_back(BookHit{AppSettings.Lesson, uint16_t(view->MatchEnd - 1),
                                    uint16_t(view->MatchEnd - view->MatchStart)});
            device_.ClearRecording();
        }
        return stops;
    }

    VerseIndex index_;
    BookText text_;
    HitList list_{};
    FakeTextDevice device_;
    int window_ = 0;
};

bool SameHit(const BookHit& a, const BookHit& b) {
    return a.Article == b.Article && a.Last == b.Last && a.Length == b.Length;
}

std::string Describe(const BookHit& hit) {
    return "article " + std::to_string(hit.Article) + " last " + std::to_string(hit.Last) + " length " +
           std::to_string(hit.Length);
}

}  // namespace

TEST_F(FindAll, ListIsWhereEachSearchAgainFromArticleOneStops) {
    // A hit at a string's first byte: the first bytes of Genesis 1:1 as stored.
    const VerseBlock firstVerse = ArticleVerseBlocks(Bytes(1), ArticleSizeOf(text_, 1)).front();
    // Four bytes taken from the verse block's first byte give a pattern whose hit starts exactly
    // where a string starts.
    const std::string stringStart(reinterpret_cast<const char*>(Bytes(1)) + firstVerse.Start, 4);

    for (const std::string& pattern : {kDivineName, kElohimWithOneLetterOpen, kLordThenWordEnd, stringStart}) {
        SCOPED_TRACE(pattern);
        const HitList& list = Find(pattern);
        ASSERT_FALSE(list.Hits.empty());
        const std::vector<BookHit> hits = list.Hits;
        const std::vector<BookHit> stops = SearchAgainStops(pattern, hits.size());
        ASSERT_EQ(stops.size(), hits.size() + 1);
        for (size_t k = 0; k < hits.size(); ++k)
            ASSERT_TRUE(SameHit(stops[k], hits[k])) << "stop " << k << ": " << Describe(stops[k]) << ", listed "
                                                    << Describe(hits[k]);
        EXPECT_TRUE(SameHit(stops.back(), hits.front())) << "after the last hit Search Again wraps to the first";
    }

    // Shown with points, or points and accents, the article's marks do not
    // move a stop: Search Again matches the letters under them.
    AppSettings.Font.FontAsciiBase = kUnicodeBase;
    for (const uint32_t marks : {kShowPoints, kShowPointsAndAccents}) {
        SCOPED_TRACE(marks);
        AppSettings.Marks = marks;
        const std::vector<BookHit> hits = Find(kElohimWithOneLetterOpen).Hits;
        const std::vector<BookHit> stops = SearchAgainStops(kElohimWithOneLetterOpen, hits.size());
        // Masking the view's level shows that the marks were really applied, not just asked for in
        // the settings.
        EXPECT_EQ(AppSettings.View->MarksLevel & kMarksShownMask, marks) << "the marks were not shown";
        ASSERT_EQ(stops.size(), hits.size() + 1);
        for (size_t k = 0; k < hits.size(); ++k)
            ASSERT_TRUE(SameHit(stops[k], hits[k])) << "stop " << k << ": " << Describe(stops[k]);
    }
    AppSettings.Marks = kShowLetters;

    // The cases the walk must get right were met on the way.
    const HitList& atStart = Find(stringStart);
    EXPECT_TRUE(std::any_of(atStart.Hits.begin(), atStart.Hits.end(), [&](const BookHit& hit) {
        // A hit's first byte is Last + 1 - Length, so Last 13 with Length 4 starts at byte 10.
        return hit.Article == 1 && hit.Last + 1 - hit.Length == firstVerse.Start;
    }));
    const HitList& divine = Find(kDivineName);
    bool twoInOneString = false;
    for (size_t k = 1; k < divine.Hits.size(); ++k) {
        const BookHit& a = divine.Hits[k - 1];
        const BookHit& b = divine.Hits[k];
        // Neighbours in the list that share a string are two hits of the name in one verse.
        if (a.Article == b.Article && StringHolding(text_, a).Start == StringHolding(text_, b).Start) {
            // Letters are stored in turned order, so the earlier hit in reading order has the
            // greater Last.
            EXPECT_GT(a.Last, b.Last) << "the first in reading order lies higher in storage";
            twoInOneString = true;
        }
    }
    EXPECT_TRUE(twoInOneString);
    const HitList& spans = Find(kLordThenWordEnd);
    EXPECT_TRUE(std::any_of(spans.Hits.begin(), spans.Hits.end(),
                            [](const BookHit& hit) { return hit.Length > kLordThenWordEnd.size(); }));
}

TEST_F(FindAll, RowsCountAndNameEveryHit) {
    const HitList& list = Find(kDivineName);
    ASSERT_GT(list.Books.size(), 1u);
    uint32_t sum = 0;
    for (size_t b = 0; b < list.Books.size(); ++b) {
        const HitBook& book = list.Books[b];
        // FirstHit is the running total of earlier counts, so each book's hits are one unbroken
        // run and books rise in order.
        EXPECT_EQ(book.FirstHit, sum);
        if (b > 0) {
            EXPECT_GT(book.Book, list.Books[b - 1].Book);
        }
        for (uint32_t h = book.FirstHit; h < book.FirstHit + book.Count; ++h)
            ASSERT_EQ(index_.Articles[list.Hits[h].Article - 1].Book, book.Book);
        sum += book.Count;
    }
    EXPECT_EQ(sum, list.Hits.size());
    // There is one heading row per book plus one row per hit.
    EXPECT_EQ(HitRowCount(list), list.Hits.size() + list.Books.size());
    uint32_t headings = 0;
    for (uint32_t row = 0; row < HitRowCount(list); ++row) {
        const HitRow r = HitRowAt(list, row);
        if (r.Heading) {
            ASSERT_EQ(r.Book, headings++);
            continue;
        }
        // A hit row's index is its row less the headings above it, and RowOfHit must invert that.
        ASSERT_EQ(r.Hit, row - headings);
        ASSERT_EQ(RowOfHit(list, r.Hit), row);
    }
    EXPECT_EQ(HitCountText(list), std::to_string(list.Hits.size()) + " hits in " +
                                      std::to_string(list.ArticleCount) + " articles");

    // The first occurrence of the name is Genesis 2:4, in the verse's string.
    const BookHit& first = list.Hits.front();
    EXPECT_EQ(FormatReference(index_, HitVerse(text_, index_, first)), "byazj{ b, d");
    const HitString string = StringHolding(text_, first);
    EXPECT_LE(string.Start, first.Last + 1 - first.Length);
    EXPECT_LT(first.Last, string.Start + string.Length);

    // The field empty, nothing found, one hit.
    EXPECT_EQ(HitCountText(Find("")), "");
    EXPECT_EQ(HitRowCount(list_), 0u);
    EXPECT_EQ(HitCountText(Find(kAbsent)), "No hits");
    EXPECT_EQ(HitRowCount(list_), 0u);
    // The verse's number and first words, "א בראשית ברא", stand once in the book.
    const VerseBlock genesisOne = ArticleVerseBlocks(Bytes(1), ArticleSizeOf(text_, 1)).front();
    // Storage is turned, so the block's last 12 bytes hold the start of the verse as it is read.
    const std::string once(reinterpret_cast<const char*>(Bytes(1)) + genesisOne.Start + genesisOne.Length - 12, 12);
    EXPECT_EQ(HitCountText(Find(once)), "1 hit in 1 article");
    // A single hit gives one heading row followed by one hit row.
    EXPECT_EQ(HitRowCount(list_), 2u);
    EXPECT_TRUE(HitRowAt(list_, 0).Heading);
    EXPECT_FALSE(HitRowAt(list_, 1).Heading);
}
