// Genesis 1 laid out and drawn with its marks on the fake device, as the
// screen shows it with the View menu at points or points and accents: the
// verses' lines carry their marks (and only the accents the level allows),
// the headings stay letters, a search hit is highlighted over its letters
// with their marks, and letters alone draw the design's runs unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/allocation.h"
#include "settings/app_settings.h"
#include "store/record_loader.h"
#include "store/shown_marks.h"
#include "tests/fakes/article_bytes.h"
#include "tests/fakes/fake_text_device.h"
#include "tests/unit/built_book_records.h"
#include "view/article_marks.h"
#include "view/article_view.h"
#include "view/letter_codes.h"
#include "view/mark_codes.h"

namespace {

bool HoldsAny(const std::u16string& text, char16_t first, char16_t last) {
    for (char16_t c : text)
        if (c >= first && c <= last) return true;
    return false;
}

class PointedView : public BuiltBookTest {
protected:
    void SetUp() override {
        BuiltBookTest::SetUp();
        if (IsSkipped()) return;
        AppSettings.Font.FontAsciiBase = kUnicodeBase;
        const FontSpec font = TestFontSpec(u"Ezra SIL", 12);
        const Rect area{0, 0, 600, 2000};
        view_ = CreateArticleView(&device_, &area, &font, 16);
    }
    void TearDown() override {
        DestroyArticleView(view_, kReleaseView);
        BuiltBookTest::TearDown();
    }

    // Article 1 shown at level (letters when 0), laid out and drawn.
    void Show(uint32_t level) {
        uint32_t length = 0;
        uint8_t* bytes = LoadRecord(1, nullptr, &length);
        ASSERT_NE(bytes, nullptr);
        const uint32_t size = length + kRecordTerminators;
        AttachArticleMarks(view_, level ? LoadArticleMarks(1, bytes, size) : nullptr, level);
        ASSERT_EQ(LayoutSizedArticle(view_, bytes, size, kReleasePrevious), kLayoutDone);
        device_.ClearRecording();
        DrawArticleView(view_, kErase);
    }

    FakeTextDevice device_;
    ArticleView* view_ = nullptr;
};

}  // namespace

TEST_F(PointedView, VersesCarryTheirMarksAndHeadingsStayLetters) {
    Show(kShowPointsAndAccents);
    ASSERT_GE(device_.Runs.size(), 4u);
    EXPECT_FALSE(HoldsAny(device_.Runs[0].Text, 0x0591, 0x05C7)) << "the title is letters";
    EXPECT_FALSE(HoldsAny(device_.Runs[1].Text, 0x0591, 0x05C7)) << "the verse range is letters";
    bool accents = false, points = false;
    for (size_t i = 2; i < device_.Runs.size(); ++i) {
        const DrawnRun& run = device_.Runs[i];
        accents = accents || HoldsAny(run.Text, 0x0591, 0x05AF);
        points = points || HoldsAny(run.Text, 0x05B0, 0x05BC);
        EXPECT_EQ(run.Text.find(u'-'), std::u16string::npos) << "a maqaf drawn as a hyphen";
    }
    EXPECT_TRUE(accents);
    EXPECT_TRUE(points);
    const uint16_t lines = view_->LineCount;

    Show(kShowPoints);
    for (const DrawnRun& run : device_.Runs) EXPECT_FALSE(HoldsAny(run.Text, 0x0591, 0x05AF)) << "an accent with points only";
    EXPECT_EQ(view_->LineCount, lines) << "marks of no width take no room on the fake device";

    Show(kShowLetters);
    for (const DrawnRun& run : device_.Runs) EXPECT_FALSE(HoldsAny(run.Text, 0x0591, 0x05C7));
}

TEST_F(PointedView, AHitIsHighlightedOverItsLettersWithTheirMarks) {
    Show(kShowPointsAndAccents);
    // The first verse's last string byte is its reading start; the hit is
    // the three letters of ברא, the verse's second word in reading order.
    const ArticleLine& first = view_->Lines[2];
    const int32_t verseEnd = first.Offset + first.Length;   // one past its reading start
    std::u16string units;
    std::vector<int32_t> unitBytes;
    ComposeMarkedRun(view_->Text, *view_->Marks, first.Offset, verseEnd, kShowPointsAndAccents, &units, &unitBytes);
    const size_t word = units.find(u"\u05D1\u05BC\u05B8\u05E8\u05B8\u05A3\u05D0");
    ASSERT_NE(word, std::u16string::npos) << "Genesis 1:1's second word as the source points it";
    view_->MatchStart = uint16_t(unitBytes[word + 6]);
    view_->MatchEnd = uint16_t(unitBytes[word] + 1);
    device_.ClearRecording();
    DrawArticleView(view_, kErase);

    ASSERT_FALSE(device_.SolidFills.empty());
    const ColouredRect& band = device_.SolidFills.back();
    EXPECT_EQ(band.Paint, kYellow);
    const DrawnRun& hit = device_.Runs.back();
    EXPECT_EQ(hit.TextColour, kBlue);
    // Drawn without shaping, in display order: each letter after its marks.
    EXPECT_EQ(hit.Text, u"\u05D0\u05B8\u05A3\u05E8\u05BC\u05B8\u05D1");
    EXPECT_EQ(hit.Box.Left, band.Box.Left);
    EXPECT_EQ(band.Box.Right - band.Box.Left, 3 * 8) << "three letters of the fake's width, marks of none";
}

// What a face can show decides the marks: the Latin base none; a Unicode face
// with the points but not every accent, points; a face of the Windows-1255
// base with the points at their places there, points drawn at those places,
// each before its letter as such a face overstrikes them, never accents.
TEST_F(PointedView, TheFaceAndItsBaseLimitTheMarks) {
    std::u16string unicodePoints, windows1255;
    for (char16_t c = 0x05B0; c <= 0x05C3; ++c) unicodePoints += c;
    for (char16_t c = 0xC0; c <= 0xFA; ++c) windows1255 += c;
    device_.InstalledFaces = {{u"Pointed", unicodePoints}, {u"Legacy", windows1255}, {u"Bare", u""}};
    const auto font = [](const char16_t* face, int32_t base) {
        FontSpec spec = TestFontSpec(face, 12);
        spec.FontAsciiBase = base;
        return spec;
    };
    EXPECT_EQ(MarksTheFontDraws(device_, font(u"Pointed", kLatinBase)), kShowLetters);
    EXPECT_EQ(MarksTheFontDraws(device_, font(u"Pointed", kUnicodeBase)) & kMarksShownMask, kShowPoints);
    EXPECT_EQ(MarksTheFontDraws(device_, font(u"Bare", kWindows1255Base)), kShowLetters);
    const uint32_t legacy = MarksTheFontDraws(device_, font(u"Legacy", kWindows1255Base));
    EXPECT_EQ(legacy & kMarksShownMask, kShowPoints);
    EXPECT_TRUE(legacy & kWindows1255Positions);

    AppSettings.Font.FontAsciiBase = kWindows1255Base;   // the verse numbers' letters too
    Show(legacy);
    bool points = false;
    for (size_t i = 2; i < device_.Runs.size(); ++i) {
        const std::u16string& text = device_.Runs[i].Text;
        EXPECT_FALSE(HoldsAny(text, 0x0590, 0x05FF)) << "a Unicode letter or mark at the Windows-1255 base";
        points = points || HoldsAny(text, 0xC0, 0xD2);
    }
    EXPECT_TRUE(points);
    // Genesis 1:1's first word in display order, each letter after its points
    // in the source's order (the accent left out): tav, yod, shin dot and
    // hiriq on shin, alef, tsere on resh, dagesh and sheva on bet.
    bool found = false;
    for (const DrawnRun& run : device_.Runs)
        found = found || run.Text.find(u"\u00FA\u00E9\u00D1\u00C4\u00F9\u00E0\u00C5\u00F8\u00CC\u00C0\u00E1") !=
                             std::u16string::npos;
    EXPECT_TRUE(found) << "Genesis 1:1 not drawn at the Windows-1255 places";
}
