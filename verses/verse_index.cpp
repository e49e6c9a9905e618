/*
 * Builds an index of where each verse lies by loading every article record in number order and
 * appending its title heading and verse blocks, checking that books, chapters and verses run on
 * without a gap. BookVerseIndex builds it once and caches it in file-level state. The queries then
 * answer from the index alone.
 */
#include "verses/verse_index.h"

#include <memory>

#include "platform/allocation.h"
#include "store/record_loader.h"
#include "verses/article_verses.h"

namespace {
// BuildFailed keeps BookVerseIndex returning null after one failed build, rather than reloading
// every article on each call.
std::unique_ptr<VerseIndex> BuiltIndex;
bool BuildFailed = false;

// Adds one article's chapter and verses; they must follow the verses before
// them without a gap, as the book is read in order.
bool AddArticle(VerseIndex* index, const ArticleHeading& heading, const std::vector<VerseBlock>& verses) {
    if (verses.empty()) return false;
    // A name that differs from the last book's opens a new book, so a name seen again after
    // another book becomes a second entry. The cap keeps a book's position within the uint8_t that
    // articles store.
    if (index->Books.empty() || index->Books.back().Name != heading.BookName) {
        if (index->Books.size() >= 0xFF) return false;
        index->Books.push_back(IndexedBook{heading.BookName, {}});
    }
    IndexedBook& book = index->Books.back();
    std::vector<uint16_t>& counts = book.VerseCounts;
    // The heading's chapter must either be the next one, opening a count of 0, or the current one,
    // continuing it from the previous article. With 3 chapters so far, chapter 4 opens, chapter 3
    // continues and chapter 5 fails.
    if (heading.Chapter == counts.size() + 1 && counts.size() < 0xFF) {
        counts.push_back(0);
    } else if (heading.Chapter != counts.size()) {
        return false;
    }
    for (const VerseBlock& block : verses) {
        // Each block must be the chapter's next verse, so the count ends as the chapter's last
        // verse number.
        if (block.Verse != counts.back() + 1) return false;
        counts.back() = block.Verse;
    }
    // Article n lands at n - 1 because BuildVerseIndex adds records 1 to kArticleCount in order.
    index->Articles.push_back(IndexedArticle{uint8_t(index->Books.size() - 1), uint8_t(heading.Chapter),
                                             verses.front().Verse, verses.back().Verse});
    index->VerseCount += uint32_t(verses.size());
    return true;
}

bool AddRecord(VerseIndex* index, int number) {
    uint32_t length = 0;
    uint8_t* article = LoadRecord(number, nullptr, &length);
    if (!article) return false;
    // The readers are given the buffer with its terminators counted in.
    const uint32_t size = length + kRecordTerminators;
    ArticleHeading heading;
    const bool added = ReadArticleHeading(article, size, &heading) &&
                       AddArticle(index, heading, ArticleVerseBlocks(article, size));
    PlainFree(article);
    return added;
}
}  // namespace

bool BuildVerseIndex(VerseIndex* index) {
    *index = VerseIndex{};
    index->Articles.reserve(kArticleCount);
    for (int number = 1; number <= kArticleCount; ++number) {
        // On any failure the index is reset, so callers see either a whole index or an empty one.
        if (!AddRecord(index, number)) {
            *index = VerseIndex{};
            return false;
        }
    }
    return true;
}

const VerseIndex* BookVerseIndex() {
    if (!BuiltIndex && !BuildFailed) {
        auto index = std::make_unique<VerseIndex>();
        if (BuildVerseIndex(index.get()))
            BuiltIndex = std::move(index);
        else
            BuildFailed = true;
    }
    return BuiltIndex.get();
}

uint16_t ArticleHoldingVerse(const VerseIndex& index, uint8_t book, uint8_t chapter, uint16_t verse) {
    // Linear scan. It returns the 1-based article number, or 0 when no article covers the verse.
    for (size_t i = 0; i < index.Articles.size(); ++i) {
        const IndexedArticle& article = index.Articles[i];
        if (article.Book == book && article.Chapter == chapter && verse >= article.FirstVerse &&
            verse <= article.LastVerse)
            return uint16_t(i + 1);
    }
    return 0;
}

uint16_t ChapterVerseCount(const VerseIndex& index, uint8_t book, uint8_t chapter) {
    if (book >= index.Books.size() || chapter < 1) return 0;
    const std::vector<uint16_t>& counts = index.Books[book].VerseCounts;
    return chapter <= counts.size() ? counts[chapter - 1] : 0;
}

uint32_t SpanVerseCount(const VerseIndex& index, const VerseSpan& span) {
    const uint8_t end = SpanEndChapter(span);
    // Within one chapter the count is plain arithmetic: verses 3 to 5 give 3, and a reversed span
    // gives 0.
    if (end == span.Chapter) return span.LastVerse >= span.FirstVerse ? span.LastVerse - span.FirstVerse + 1u : 0u;
    uint32_t count = 0;
    // Across chapters, the first chapter counts from FirstVerse, middle chapters whole, and the
    // last up to LastVerse. From 2:20 to 3:4, with 25 verses in chapter 2, this gives 6 + 4 = 10.
    for (uint8_t chapter = span.Chapter; chapter <= end; ++chapter) {
        const uint16_t verses = ChapterVerseCount(index, span.Book, chapter);
        if (verses == 0) return 0;
        const uint16_t first = chapter == span.Chapter ? span.FirstVerse : 1;
        const uint16_t last = chapter == end ? span.LastVerse : verses;
        if (last >= first) count += last - first + 1u;
    }
    return count;
}
