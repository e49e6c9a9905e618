// The View menu's vowel points and accents as a user works them: the keys
// switch the check marks, the stored "Marks" and what Genesis 1 looks like
// (the points hang below the letters only while shown); a face without
// accents greys Accents and draws the points alone, no box; a hit is shown
// over its marks, in the article and in Find All; what is copied carries the
// marks, and a word processor reads them back.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "settings/settings_values.h"
#include "tests/win32/support/article_view_rect.h"
#include "tests/win32/support/clipboard_contents.h"
#include "tests/win32/support/hebrew_text.h"
#include "tests/win32/support/ink_rows.h"
#include "tests/win32/support/linux_command.h"
#include "tests/win32/support/program_dialogs.h"
#include "tests/win32/support/reader_test.h"
#include "tests/win32/support/settings_registry.h"
#include "tests/win32/support/window_capture.h"
#include "tests/win32/support/window_input.h"

namespace {

// Genesis 1:1 as the source writes it, escaped so that no editor or
// normaliser can reorder its marks: the dagesh comes before the sheva.
constexpr char16_t kGenesis11Accented[] =
    u"\u05D1\u05BC\u05B0\u05E8\u05B5\u05D0\u05E9\u05C1\u05B4\u0596\u05D9\u05EA \u05D1\u05BC\u05B8\u05E8\u05B8\u05A3\u05D0 "
    u"\u05D0\u05B1\u05DC\u05B9\u05D4\u05B4\u0591\u05D9\u05DD \u05D0\u05B5\u05A5\u05EA "
    u"\u05D4\u05B7\u05E9\u05C1\u05BC\u05B8\u05DE\u05B7\u0596\u05D9\u05B4\u05DD \u05D5\u05B0\u05D0\u05B5\u05A5\u05EA "
    u"\u05D4\u05B8\u05D0\u05B8\u05BD\u05E8\u05B6\u05E5\u05C3";
constexpr char16_t kGenesis11Pointed[] =
    u"\u05D1\u05BC\u05B0\u05E8\u05B5\u05D0\u05E9\u05C1\u05B4\u05D9\u05EA \u05D1\u05BC\u05B8\u05E8\u05B8\u05D0 "
    u"\u05D0\u05B1\u05DC\u05B9\u05D4\u05B4\u05D9\u05DD \u05D0\u05B5\u05EA "
    u"\u05D4\u05B7\u05E9\u05C1\u05BC\u05B8\u05DE\u05B7\u05D9\u05B4\u05DD \u05D5\u05B0\u05D0\u05B5\u05EA "
    u"\u05D4\u05B8\u05D0\u05B8\u05E8\u05B6\u05E5\u05C3";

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

// Search Again in a pointed view stops on the letters whatever marks they
// carry, and shows the hit on yellow over its letters and their marks; Find
// All lists the hits as the article shows them, with their marks.
TEST_F(VowelPoints, AHitIsHighlightedOverItsMarksAndFindAllListsItPointed) {
    WriteSettingBinary(kValueSearchString, {0x61, 0x79, 0x62, 0});   // ברא, in display order
    LaunchIn(L"Frank Ruehl CLM", 2);
    ASSERT_TRUE(TypeKeys(Window(), {VK_F3}));
    ASSERT_TRUE(WaitUntilInputHandled(Window()));
    const Capture shown = Shown();
    const RECT view = ArticleViewRect(Window());
    int yellow = 0, blueOnYellow = 0;
    for (int y = view.top; y < view.bottom && y < shown.Height; ++y) {
        for (int x = view.left; x < view.right && x < shown.Width; ++x) {
            const uint32_t pixel = shown.At(x, y);
            if (pixel == 0xFFFF00) ++yellow;
            if (Blue(pixel) > 128 && Red(pixel) < 100 && Green(pixel) < 100 && x > view.left && shown.At(x - 1, y) == 0xFFFF00)
                ++blueOnYellow;
        }
    }
    EXPECT_GT(yellow, 300) << "no hit highlighted";
    EXPECT_GT(blueOnYellow, 5) << "the hit's letters are not drawn over the highlight";

    // Genesis 1:1's row of Find All, with marks and then with letters alone:
    // the hit stays on yellow, and the marks add ink below the lowest the
    // letters reach.
    struct Row {
        std::vector<int> InkOfLine;   // pixels of ink on each line of the row
        int Yellow = 0;
        int Lowest() const {
            for (size_t y = InkOfLine.size(); y-- > 0;)
                if (InkOfLine[y] > 0) return int(y);
            return -1;
        }
    };
    const auto genesisRow = [&](Row* row) {
        ASSERT_TRUE(TypeKeys(Window(), {VK_CONTROL, 'L'}));
        HWND dialog = WaitForProgramDialog(reader.ProcessId(), L"Find All");
        ASSERT_NE(dialog, nullptr) << "Ctrl+L opened no Find All";
        ASSERT_TRUE(WaitUntilHandled(Window()));
        HWND list = GetDlgItem(dialog, IDC_FIND_LIST);
        RECT area{};
        GetClientRect(list, &area);
        MapWindowPoints(list, dialog, reinterpret_cast<POINT*>(&area), 2);
        const int height = int(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
        // The list paints when the dialog's thread is idle: until the hit in
        // Genesis 1:1 (row 2, under the book's heading and the hit in the
        // article's title, which stays letters) shows on yellow.
        for (int tries = 0; tries < 60 && row->Yellow <= 100; ++tries, Sleep(50)) {
            const Capture shownDialog = CaptureClientArea(dialog);
            *row = Row{std::vector<int>(size_t(height), 0), 0};
            for (int y = 0; y < height; ++y)
                for (int x = area.left; x < area.right; ++x) {
                    const uint32_t pixel = shownDialog.At(x, area.top + 2 * height + y);
                    row->InkOfLine[size_t(y)] += pixel != 0xFFFF00 && Red(pixel) + Green(pixel) + Blue(pixel) < 600;
                    row->Yellow += pixel == 0xFFFF00;
                }
        }
        ASSERT_TRUE(TypeKeys(dialog, {VK_ESCAPE}));
        ASSERT_TRUE(WaitForDialogToClose(dialog));
    };
    Row pointed, plain;
    genesisRow(&pointed);
    SendCommand(Window(), IDM_VOWEL_POINTS);
    ASSERT_TRUE(WaitUntilHandled(Window()));
    genesisRow(&plain);
    EXPECT_GT(pointed.Yellow, 100) << "no hit on yellow in the pointed row";
    EXPECT_GT(plain.Yellow, 100);
    int below = 0;
    for (size_t y = size_t(plain.Lowest() + 1); y < pointed.InkOfLine.size(); ++y) below += pointed.InkOfLine[y];
    EXPECT_GT(below, 10) << "Find All's row has no points under its letters";
    CloseReader();
}

// What is shown is what is copied: Copy Verse of Genesis 1:1 with points and
// accents, then with points only, gives the source's characters in its
// order (dagesh before sheva in the first word); a ketiv is followed by its
// qere; Copy gives the article with its marks.
TEST_F(VowelPoints, CopyVerseAndCopyCarryTheMarksShown) {
    ASSERT_TRUE(EmptyTheClipboard());
    LaunchIn(L"Frank Ruehl CLM", 2);
    ASSERT_TRUE(TypeKeys(Window(), {VK_CONTROL, VK_SHIFT, 'C'}));
    ASSERT_TRUE(WaitUntilInputHandled(Window()));
    EXPECT_EQ(ClipboardUnicodeText().value_or(u""),
              std::u16string(kGenesis11Accented) + u" (בראשית א, א)");
    // A word processor reads the Rich Text back with every mark in its place.
    const std::string files = TestFilesDir("vowel_points");
    ASSERT_FALSE(files.empty());
    ASSERT_TRUE(WriteWholeFile(WinePath(files + "/verse.rtf"), ClipboardRichText().value_or("")));
    std::string read, failure;
    ASSERT_TRUE(WordProcessorText(files + "/verse.rtf", &read, &failure)) << failure;
    std::u16string readBack = FromUtf8(read);
    while (!readBack.empty() && (readBack.back() == u'\n' || readBack.back() == u'\r')) readBack.pop_back();
    EXPECT_EQ(readBack, std::u16string(kGenesis11Accented) + u" (בראשית א, א)");

    Press('A');
    ASSERT_TRUE(TypeKeys(Window(), {VK_CONTROL, VK_SHIFT, 'C'}));
    ASSERT_TRUE(WaitUntilInputHandled(Window()));
    EXPECT_EQ(ClipboardUnicodeText().value_or(u""),
              std::u16string(kGenesis11Pointed) + u" (בראשית א, א)");

    // Copy with a Unicode face places the article as Rich Text.
    ASSERT_TRUE(TypeKeys(Window(), {VK_CONTROL, 'C'}));
    ASSERT_TRUE(WaitUntilInputHandled(Window()));
    const std::string rich = ClipboardRichText().value_or("");
    EXPECT_NE(rich.find("\\u1489\\u1512\\u1488\\u1513\\u1497\\u1514"), std::string::npos)
        << "the title as the letters";
    EXPECT_NE(rich.find("\\u1489\\u1468\\u1456\\u1512\\u1461\\u1488\\u1513\\u1473\\u1460\\u1497\\u1514"),
              std::string::npos)
        << "the first word with its points, dagesh before sheva";

    // Go to Verse "בראשית ח, יז", typed on the Latin keys, and Copy Verse.
    Press('A');
    ASSERT_TRUE(TypeKeys(Window(), {VK_CONTROL, 'G'}));
    HWND dialog = WaitForProgramDialog(reader.ProcessId(), L"Go to Verse");
    ASSERT_NE(dialog, nullptr);
    for (WORD key : {WORD('C'), WORD('R'), WORD('T'), WORD('A'), WORD('H'), WORD(VK_OEM_COMMA), WORD(VK_SPACE),
                     WORD('J'), WORD(VK_OEM_7), WORD(VK_SPACE), WORD('H'), WORD('Z'), WORD(VK_RETURN)})
        ASSERT_TRUE(TypeKeys(dialog, {key}));
    ASSERT_TRUE(WaitForDialogToClose(dialog)) << "Go to Verse stayed open";
    ASSERT_TRUE(WaitUntilHandled(Window()));
    ASSERT_TRUE(TypeKeys(Window(), {VK_CONTROL, VK_SHIFT, 'C'}));
    ASSERT_TRUE(WaitUntilInputHandled(Window()));
    const std::u16string verse = ClipboardUnicodeText().value_or(u"");
    EXPECT_NE(verse.find(u" \u05D4\u05D5\u05E6\u05D0 [\u05D4\u05B7\u05D9\u05B0\u05E6\u05B5\u05A3\u05D0] "), std::u16string::npos) << "the ketiv and its qere";
    EXPECT_NE(verse.find(u"(בראשית ח, יז)"), std::u16string::npos);
    CloseReader();
}

}  // namespace
