// Any bytes as an article and its marks records: indexing must refuse what
// is not one well-formed entry per string byte, and marks it takes must lay
// out, draw and compose without reading outside either.
//
// The first input byte is the view width, the second the article's length
// (in fours); then the article, then the entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/allocation.h"
#include "settings/app_settings.h"
#include "view/article_marks.h"
#include "view/article_view.h"
#include "view/letter_codes.h"
#include "view/mark_codes.h"

namespace {
// Fixed widths that depend on the character, so breaks land everywhere.
class FixedWidthDevice : public TextDevice {
public:
    // The handle is the absolute height plus one, so a height of 12 or -12 gives handle 13; it is
    // never null, and Metrics reads it back as a number.
    FontHandle MakeFont(const char16_t*, int32_t height, int32_t) override {
        return reinterpret_cast<FontHandle>(intptr_t(height < 0 ? -height : height) + 1);
    }
    // A null font leaves the selection as it was, but the previous handle is still returned.
    FontHandle SelectFont(FontHandle font) override {
        FontHandle previous = selected_;
        if (font) selected_ = font;
        return previous;
    }
    void DeleteFont(FontHandle) override {}
    // Line height is the selected handle plus 3: 4 with the starting handle 1, and 16 with height
    // 12's handle.
    TextMetrics Metrics() override { return TextMetrics{int32_t(intptr_t(selected_)) + 3, 11}; }
    int32_t PixelsPerInchY() override { return 96; }
    // Sums every unit's width, but fit counts only the unbroken prefix within maxWidth: widths 3,
    // 5, 4 against 8 give fit 2 and width 12, and once one unit overflows, no later unit counts.
    TextExtent MeasureFit(const char16_t* units, int32_t count, int32_t maxWidth, int32_t* fit) override {
        int32_t width = 0;
        int32_t fitted = 0;
        for (int32_t i = 0; i < count; ++i) {
            width += WidthOf(units[i]);
            if (width <= maxWidth && fitted == i) fitted = i + 1;
        }
        if (fit) *fit = fitted;
        return TextExtent{width, 10};
    }
    TextExtent MeasureRun(const char16_t* units, int32_t count) override {
        // With maxWidth 0 and no fit pointer, only the total width matters.
        return MeasureFit(units, count, 0, nullptr);
    }
    void DrawRunCentred(const char16_t*, int32_t, const Rect&) override {}
    Colour TextColour() override { return kBlack; }
    Colour SetTextColour(Colour colour) override { return colour; }
    Colour SetBackColour(Colour colour) override { return colour; }
    void FillWhite(const Rect&) override {}
    void DrawBlackRectangle(const Rect&) override {}

private:
    // Widths run from 2 to 10 by the unit modulo 9: 'A' (65) gives 2 + 2 = 4.
    static int32_t WidthOf(char16_t unit) { return 2 + unit % 9; }
    FontHandle selected_ = reinterpret_cast<FontHandle>(intptr_t(1));
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Fewer than three bytes leave no room for the width, the length and any article byte.
    if (size < 3) return 0;
    static FixedWidthDevice device;
    AppSettings.Font.FontAsciiBase = kUnicodeBase;
    AppSettings.Flags = 0;
    // The length byte counts fours but is cut to the bytes left: length byte 10 with 20 bytes left
    // gives 20, not 40.
    const size_t articleSize = std::min(size - 2, size_t(data[1]) * 4);
    auto* article = static_cast<uint8_t*>(PlainAlloc(articleSize + 3));
    std::memcpy(article, data + 2, articleSize);
    // Three zero bytes end the article, and the sizes passed below include them.
    std::memset(article + articleSize, 0, 3);
    std::vector<uint8_t> entries(data + 2 + articleSize, data + size);

    auto* marks = new ArticleMarks;
    // When indexing refuses the entries, both buffers are freed here.
    if (!IndexArticleMarks(marks, article, uint32_t(articleSize + 3), entries)) {
        delete marks;
        PlainFree(article);
        return 0;
    }
    std::u16string units;
    std::vector<int32_t> unitBytes;
    for (uint32_t level : {kShowPoints, kShowPointsAndAccents | kOmitExtraordinaryDots}) {
        ComposeMarkedRun(article, *marks, 0, int32_t(articleSize + 3), level, &units, &unitBytes);
        // Every unit must map back to a byte of the article proper, never into the three zero
        // bytes; abort makes the fuzzer report the input.
        for (int32_t byte : unitBytes)
            if (byte < 0 || size_t(byte) >= articleSize) std::abort();
    }

    // The width runs from 1 to 256 pixels by the first byte, so lines break in many places.
    const Rect rectangle{0, 0, 1 + data[0], 400};
    FontSpec spec{};
    spec.FontSize = 12;
    ArticleView* view = CreateArticleView(&device, &rectangle, &spec, 2);
    AttachArticleMarks(view, marks, kShowPointsAndAccents);
    if (LayoutSizedArticle(view, article, uint32_t(articleSize + 3), kReleasePrevious) == kLayoutDone) {
        // The match runs from a third to a half of the article: 30 bytes give 10 to 15.
        view->MatchStart = uint16_t(articleSize / 3);
        view->MatchEnd = uint16_t(articleSize / 2);
        DrawArticleView(view, kErase);
    } else {
        PlainFree(article);
    }
    DestroyArticleView(view, kReleaseView);
    return 0;
}
