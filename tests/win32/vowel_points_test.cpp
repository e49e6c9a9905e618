// The View menu's vowel points and accents as a user works them: the keys
// switch the check marks, the stored "Marks" and what Genesis 1 looks like
// (the points hang below the letters only while shown); a face without
// accents greys Accents and draws the points alone, no box.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "resources/resource_ids.h"
#include "settings/settings_values.h"
#include "tests/win32/support/article_view_rect.h"
#include "tests/win32/support/ink_rows.h"
#include "tests/win32/support/reader_test.h"
#include "tests/win32/support/settings_registry.h"
#include "tests/win32/support/window_capture.h"
#include "tests/win32/support/window_input.h"

namespace {

class VowelPoints : public ReaderTest {
protected:
    void LaunchIn(const wchar_t* face, DWORD marks) {
        WriteSettingString(kValueFontName, face);
        WriteSettingDword(kValueFontSize, 20);
        WriteSettingDword(kValueMarks, marks);
        WriteSettingDword(kValueLesson, 1);
        LaunchReader();
    }
    Capture Shown() {
        EXPECT_TRUE(WaitUntilHandled(Window()));
        return CaptureClientArea(Window());
    }
    void Press(WORD key) {
        ASSERT_TRUE(TypeKeys(Window(), {VK_CONTROL, VK_SHIFT, key}));
        ASSERT_TRUE(WaitUntilInputHandled(Window()));
    }
    // The first verse's line with its marks: the ink from the top of the
    // third band (after the title and the verse range) to the top of the
    // second verse's letters.
    InkRow FirstVerse(const Capture& capture) {
        const RECT area = ArticleViewRect(Window());
        const std::vector<InkRow> rows = FindInkRows(capture, area, 8);
        EXPECT_GE(rows.size(), 3u);
        return rows.size() >= 3 ? rows[2] : InkRow{};
    }
    void ExpectMarks(bool points, bool accents, DWORD stored) {
        EXPECT_EQ(IsChecked(IDM_VOWEL_POINTS), points);
        EXPECT_EQ(IsChecked(IDM_ACCENTS), accents);
        EXPECT_EQ(ReadSettingDword(kValueMarks), stored) << "stored as soon as it changed";
    }
};

TEST_F(VowelPoints, TheKeysSwitchTheMenuTheStoredValueAndWhatIsDrawn) {
    LaunchIn(L"Frank Ruehl CLM", 0);
    ExpectMarks(false, false, 0);
    EXPECT_FALSE(IsGrayed(IDM_VOWEL_POINTS));
    EXPECT_FALSE(IsGrayed(IDM_ACCENTS));
    const Capture letters = Shown();
    const InkRow plain = FirstVerse(letters);

    Press('P');
    ExpectMarks(true, false, 1);
    const Capture points = Shown();
    const InkRow pointed = FirstVerse(points);
    // The marks add ink in and below the letters' band (the final tsadi
    // reaches as low as the points): a sixth more at least.
    EXPECT_GT(pointed.InkPixels, plain.InkPixels * 7 / 6) << "no points on the first verse's letters";
    EXPECT_GE(pointed.Bottom, plain.Bottom);

    Press('A');
    ExpectMarks(true, true, 2);
    const Capture accents = Shown();
    EXPECT_GT(FirstVerse(accents).InkPixels, pointed.InkPixels) << "the accents add ink";

    Press('P');
    ExpectMarks(false, false, 0);
    EXPECT_TRUE(Shown().Pixels == letters.Pixels) << "letters again, as at the start";

    Press('A');
    ExpectMarks(true, true, 2);
    EXPECT_TRUE(Shown().Pixels == accents.Pixels) << "Accents turns Points on with it";
    CloseReader();
    EXPECT_EQ(ReadSettingDword(kValueMarks), 2u);
}

TEST_F(VowelPoints, AFaceWithoutAccentsGreysAccentsAndDrawsThePointsAlone) {
    LaunchIn(L"DejaVu Sans", 2);
    EXPECT_TRUE(IsChecked(IDM_ACCENTS)) << "the setting is kept";
    EXPECT_TRUE(IsGrayed(IDM_ACCENTS));
    EXPECT_FALSE(IsGrayed(IDM_VOWEL_POINTS));
    const Capture asked = Shown();
    CloseReader();

    LaunchIn(L"DejaVu Sans", 1);
    EXPECT_TRUE(Shown().Pixels == asked.Pixels) << "accents drawn (or boxes in their place)";
    Press('P');
    const InkRow plain = FirstVerse(Shown());
    EXPECT_GT(FirstVerse(asked).InkPixels, plain.InkPixels * 21 / 20) << "the points were not drawn";
    CloseReader();
}

}  // namespace
