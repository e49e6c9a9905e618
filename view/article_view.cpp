/*
 * Creates, resizes, refonts and destroys an ArticleView, and manages its font cache and attached
 * marks. Fonts are made per cache key from the view's FontSpec and the device's vertical
 * resolution, through MakeCachedFont whenever SelectCachedFont needs one. A resize or a font
 * change lays out the view's own Text again without freeing it. Attached marks are owned by the
 * view and are shown only while they were indexed over the same Text pointer.
 */
#include "view/article_view.h"

#include <cstring>

#include "platform/allocation.h"
#include "view/article_marks.h"
#include "view/font_cache.h"
#include "view/mul_div.h"

namespace {
constexpr int32_t kPointsPerInch = 72;
constexpr int32_t kPrintSmallPoints = 8;

// The font a cache key stands for, in the view's face and size.
FontHandle MakeKeyFont(ArticleView* view, uint16_t key) {
    // The print-small size applies only when the key has neither kFormatLarge nor kFormatSmall
    // set.
    const bool printSmall = !(key & (kFormatLarge | kFormatSmall)) && (key & kFormatPrintSmall);
    const int32_t points = printSmall ? kPrintSmallPoints : KeyFontSize(key, view->Font.FontSize);
    // Points become a negative pixel height: 12 points at 96 pixels per inch gives -16.
    const int32_t height = -MulDiv(points, view->Dc->PixelsPerInchY(), kPointsPerInch);
    return view->Dc->MakeFont(view->Font.FontName, height, KeyFontWeight(key));
}

// Casts SelectCachedFont's untyped context back to the view.
FontHandle MakeCachedFont(void* view, uint16_t key) {
    return MakeKeyFont(static_cast<ArticleView*>(view), key);
}
}  // namespace

ArticleView* CreateArticleView(TextDevice* dc, const Rect* rectangle, const FontSpec* fontSpec,
                               int32_t initialCapacity) {
    if (!dc) return nullptr;
    auto* view = static_cast<ArticleView*>(PlainAlloc(sizeof(ArticleView)));
    if (!view) return nullptr;
    // Zero-filling leaves every pointer null and every count 0, so a view made without a
    // rectangle, font or table is still consistent.
    std::memset(view, 0, sizeof *view);
    view->Dc = dc;
    if (fontSpec) view->Font = *fontSpec;
    if (rectangle) {
        view->Left = rectangle->Left;
        view->Top = rectangle->Top;
        view->Width = rectangle->Right - rectangle->Left;
        view->Height = rectangle->Bottom - rectangle->Top;
    }
    // The capacity is a 16-bit count; a larger request is left to the layout,
    // which grows the table as far as it may.
    if (initialCapacity > 0 && initialCapacity <= kMaxLineCount) {
        auto* lines = static_cast<ArticleLine*>(
            PlainAlloc((size_t(initialCapacity) + 1) * sizeof(ArticleLine)));
        // If the table allocation fails, the view is still returned, with no table.
        if (lines) {
            std::memset(&lines[0], 0, sizeof lines[0]);
            view->Lines = lines;
            view->LineCapacity = uint16_t(initialCapacity);
        }
    }
    return view;
}

void DestroyArticleView(ArticleView* view, int32_t releaseRecord) {
    if (!view) return;
    PlainFree(view->Text);
    view->Text = nullptr;
    // Deletes the marks the view holds.
    AttachArticleMarks(view, nullptr, 0);
    PlainFree(view->Lines);
    view->Lines = nullptr;
    view->LineCapacity = 0;
    view->LineCount = 0;
    view->PageStart = nullptr;
    view->PageEnd = nullptr;
    // The entries go with the fonts: a record that is kept (a print view's) must
    // not hold on to memory it no longer uses.
    ReleaseFontCache(&view->FontCache, view->Dc);
    if (releaseRecord) PlainFree(view);
}

int32_t ResizeArticleView(ArticleView* view, int32_t width, int32_t height) {
    if (!view) return kNoView;
    if (width <= 0 || height <= 0) return kBadSize;
    view->Width = width;
    view->Height = height;
    // kKeepPrevious is passed because the text laid out again is the view's own.
    return LayoutArticle(view, view->Text, kKeepPrevious);
}

int32_t SetArticleFont(ArticleView* view, const FontSpec* fontSpec) {
    if (!view) return kNoView;
    if (!fontSpec) {
        // Only the fonts are deleted; the cache entries and the FontSpec stay.
        DeleteCachedFonts(view->FontCache, view->Dc);
        return 0;
    }
    view->Font = *fontSpec;
    // Every cached key gets a font in the new spec before the layout measures with it.
    for (FontCacheEntry* entry = view->FontCache; entry; entry = entry->Next) {
        if (entry->Font) view->Dc->DeleteFont(entry->Font);
        entry->Font = MakeKeyFont(view, entry->Key);
    }
    // A layout that does not finish returns 1, and nothing is drawn.
    if (LayoutArticle(view, view->Text, kKeepPrevious) != kLayoutDone) return 1;
    return DrawArticleView(view, kErase);
}

FontHandle SelectFormatFont(ArticleView* view, uint16_t formatWord) {
    if (!view) return nullptr;
    // Fonts released by SetArticleFont (view, none) are made again on demand.
    return SelectCachedFont(&view->FontCache, view->Dc, formatWord, MakeCachedFont, view);
}

void AttachArticleMarks(ArticleView* view, ArticleMarks* marks, uint32_t level) {
    if (!view) {
        // With no view the marks are still deleted, so the caller gives them up in every case.
        delete marks;
        return;
    }
    // Attaching the marks the view already holds must not free them.
    if (view->Marks != marks) delete view->Marks;
    view->Marks = marks;
    view->MarksLevel = marks ? level : 0;
}

const ArticleMarks* ShownMarks(const ArticleView* view) {
    // Marks indexed over another Text pointer, or a level of 0, give none, so the letters are
    // drawn alone.
    if (!view || !view->Marks || view->MarksLevel == 0 || view->Marks->Text != view->Text) return nullptr;
    return view->Marks;
}
