/*
 * Produces the Copy Verse text and places it on the clipboard. CollectVerses loads each indexed
 * article that overlaps the span and turns each verse block inside the span into a Unicode number
 * and Unicode words, with marks when the view shows them. QuoteVerses lays these out around the
 * formatted reference. PutVerseQuote and PutClipboardText fill clipboard blocks with FilledBlock,
 * then hand them over in a single open and close through PlaceBoth, which frees any block the
 * clipboard does not take.
 */
#include "verses/verse_quote.h"

#include <cstring>
#include <memory>
#include <vector>

#include "output/clipboard_copy.h"
#include "output/rtf_body.h"
#include "output/rtf_document.h"
#include "platform/allocation.h"
#include "platform/clipboard_port.h"
#include "platform/ports.h"
#include "settings/app_settings.h"
#include "store/record_loader.h"
#include "store/shown_marks.h"
#include "verses/article_verses.h"
#include "verses/verse_reference.h"
#include "view/article_marks.h"
#include "view/letter_codes.h"
#include "view/mark_codes.h"

namespace {
constexpr char16_t kLineEnd[] = u"\r\n";
constexpr char kChapterWord[] = "uyx ";   // "פרק", in letter codes

// Letter codes in reading order as Unicode text: the conversion the view
// uses, at the Unicode base and without the Reverse step.
std::u16string UnicodeText(const std::string& letters) {
    // The view's conversion reads the global settings, so the font base and flags are switched for
    // the call and restored before returning. Only letters.size() units are copied from the
    // result; a null result gives an empty string.
    const int32_t savedBase = AppSettings.Font.FontAsciiBase;
    const uint32_t savedFlags = AppSettings.Flags;
    AppSettings.Font.FontAsciiBase = kUnicodeBase;
    AppSettings.Flags &= ~kFlagsReverse;
    const char16_t* units = LettersToDisplay(reinterpret_cast<const uint8_t*>(letters.data()),
                                             int32_t(letters.size()), &SharedConversion);
    AppSettings.Font.FontAsciiBase = savedBase;
    AppSettings.Flags = savedFlags;
    return units ? std::u16string(units, letters.size()) : std::u16string();
}

// A verse's words with the marks shown (level, not letters): its block
// composed in reading order, its number left out.
std::u16string MarkedVerseWords(const uint8_t* article, const ArticleMarks& marks, const VerseBlock& block,
                                uint32_t level) {
    std::u16string units;
    std::vector<int32_t> unitBytes;
    // The composed run still starts with the verse's number. Everything up to the first space is
    // dropped, and a block without a space yields an empty string.
    ComposeMarkedRun(article, marks, block.Start, block.Start + block.Length, level, &units, &unitBytes);
    const size_t space = units.find(u' ');
    return space == std::u16string::npos ? std::u16string() : units.substr(space + 1);
}

// The span's verses with their numbers, in order, from every article that
// holds some of them, with the marks the screen shows; false when one cannot
// be read.
bool CollectVerses(const VerseIndex& index, const VerseSpan& span, std::vector<std::u16string>* numbered,
                   std::vector<std::u16string>* words, std::vector<uint8_t>* chapters) {
    // At kShowLetters no marks are loaded, and the verse words are converted plainly.
    const uint32_t level = ShownMarksLevel(AppSettings.View) & kMarksShownMask;
    for (size_t a = 0; a < index.Articles.size(); ++a) {
        const IndexedArticle& held = index.Articles[a];
        // An article is skipped when it lies outside the book or the chapter range, or sits in the
        // first chapter but ends before FirstVerse, or sits in the last chapter but starts after
        // LastVerse.
        const uint8_t end = SpanEndChapter(span);
        if (held.Book != span.Book || held.Chapter < span.Chapter || held.Chapter > end ||
            (held.Chapter == span.Chapter && held.LastVerse < span.FirstVerse) ||
            (held.Chapter == end && held.FirstVerse > span.LastVerse))
            continue;
        uint32_t length = 0;
        uint8_t* article = LoadRecord(int(a + 1), nullptr, &length);
        // A failed load stops the whole quote. Articles loaded earlier were already freed.
        if (!article) return false;
        const uint32_t size = length + kRecordTerminators;
        // The marks belong to this article and are released at the end of each pass.
        const std::unique_ptr<ArticleMarks> marks(
            level != kShowLetters ? LoadArticleMarks(uint16_t(a + 1), article, size) : nullptr);
        for (const VerseBlock& block : ArticleVerseBlocks(article, size)) {
            // An overlapping article can also hold verses outside the span, so each block is
            // filtered on its own.
            if (!SpanHolds(span, held.Chapter, block.Verse)) continue;
            chapters->push_back(held.Chapter);
            numbered->push_back(UnicodeText(HebrewNumeralText(block.Verse)));
            words->push_back(marks ? MarkedVerseWords(article, *marks, block, level)
                                   : UnicodeText(VerseWords(article, block)));
        }
        PlainFree(article);
    }
    // Succeeds only when as many verses were gathered as the index says the span holds; a missing
    // verse makes the quote fail.
    return words->size() == SpanVerseCount(index, span);
}

// Hands both blocks to the clipboard in one opening; a block it does not
// take is released.
void PlaceBoth(ClipboardPort* clipboard, ClipboardBlock text, uint32_t richFormat, ClipboardBlock rich) {
    // If the clipboard cannot be opened, nothing has taken the blocks, so both are freed here.
    if (!clipboard->Open()) {
        if (text) clipboard->FreeBlock(text);
        if (rich) clipboard->FreeBlock(rich);
        return;
    }
    // Emptying first replaces the previous contents. A block that SetData refuses remains ours and
    // is freed.
    clipboard->Empty();
    if (text && !clipboard->SetData(kClipboardUnicodeText, text)) clipboard->FreeBlock(text);
    if (rich && !clipboard->SetData(richFormat, rich)) clipboard->FreeBlock(rich);
    clipboard->Close();
}

// Allocates, locks, copies and unlocks the block. On failure it frees what was allocated and
// returns null. The caller owns the block until the clipboard takes it.
ClipboardBlock FilledBlock(ClipboardPort* clipboard, const void* bytes, size_t size) {
    ClipboardBlock block = clipboard->AllocBlock(size);
    void* at = block ? clipboard->LockBlock(block) : nullptr;
    if (!at) {
        if (block) clipboard->FreeBlock(block);
        return nullptr;
    }
    std::memcpy(at, bytes, size);
    clipboard->UnlockBlock(block);
    return block;
}
}  // namespace

std::u16string QuoteVerses(const VerseIndex& index, const VerseSpan& span) {
    std::vector<std::u16string> numbers, words;
    std::vector<uint8_t> chapters;
    // Any unreadable article makes the quote empty, and then nothing is placed.
    if (!CollectVerses(index, span, &numbers, &words, &chapters)) return std::u16string();
    const std::u16string reference = u"(" + UnicodeText(FormatReference(index, span)) + u")";
    // A single verse is quoted without its number and with the reference on the same line.
    if (words.size() == 1) return words[0] + u" " + reference;
    // Chapter lines are added only when the span crosses chapters, before each verse whose number
    // is verse 1's numeral.
    const bool overChapters = SpanEndChapter(span) != span.Chapter;
    std::u16string quote;
    for (size_t i = 0; i < words.size(); ++i) {
        // Over chapters, a chapter's first verse follows its chapter's line.
        if (overChapters && numbers[i] == UnicodeText(HebrewNumeralText(1)))
            quote += UnicodeText(kChapterWord + HebrewNumeralText(chapters[i])) + kLineEnd;
        // Each verse line is its number, a space, its words and CR LF. The reference closes the
        // quote with no line end.
        quote += numbers[i] + u" " + words[i] + kLineEnd;
    }
    return quote + reference;
}

void PutClipboardText(const std::u16string& text) {
    ClipboardPort* clipboard = Ports.Clipboard;
    if (!clipboard || text.empty()) return;
    // The size counts the terminating NUL. A rich format of 0 with a null block places text alone.
    PlaceBoth(clipboard, FilledBlock(clipboard, text.c_str(), (text.size() + 1) * sizeof(char16_t)), 0, nullptr);
}

void PutVerseQuote(const std::u16string& quote) {
    ClipboardPort* clipboard = Ports.Clipboard;
    if (!clipboard || quote.empty()) return;
    // A format number of 0 means the name could not be registered, and only the Unicode text is
    // placed.
    const uint32_t richFormat = clipboard->RegisterFormat(kRichTextFormatName);
    ClipboardBlock text = FilledBlock(clipboard, quote.c_str(), (quote.size() + 1) * sizeof(char16_t));
    ClipboardBlock rich = nullptr;
    if (richFormat != 0) {
        // The first EncodeRtfBody call, with null, only measures; the second writes into a buffer
        // one byte larger.
        std::string body(EncodeRtfBody(quote.c_str(), nullptr) + 1, '\0');
        const size_t bodyLength = EncodeRtfBody(quote.c_str(), body.data());
        std::string document(RichDocumentSize(bodyLength, 0), '\0');
        const size_t length = ComposeRichDocument(document.data(), nullptr, 0, body.data(), bodyLength);
        // The length + 1 bytes include the document's terminating NUL.
        rich = FilledBlock(clipboard, document.data(), length + 1);
    }
    PlaceBoth(clipboard, text, richFormat, rich);
}
