// This week's portion as a reader meets it in the real reader, on Friday 11
// December 2026: Ctrl+T lists the year from Saturday the 12th with Miketz
// chosen; Enter goes to the portion and Copy Verse copies it whole, a reading
// chosen goes to that reading; Israel's calendar changes a row of a year
// where the two differ and is stored at once; Escape changes nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "settings/settings_values.h"
#include "tests/win32/support/clipboard_contents.h"
#include "tests/win32/support/ink_rows.h"
#include "tests/win32/support/program_dialogs.h"
#include "tests/win32/support/reader_test.h"
#include "tests/win32/support/settings_registry.h"
#include "tests/win32/support/window_capture.h"
#include "tests/win32/support/window_input.h"
#include "tests/win32/support/window_state_probe.h"

namespace {

constexpr wchar_t kCaption[] = L"Weekly Portion";
constexpr char16_t kPortionSchedule[] = u"PortionSchedule";

class WeeklyPortion : public ReaderTest {
protected:
    void SetUp() override {
        ReaderTest::SetUp();
        SetEnvironmentVariableW(L"ORVENDEL_TODAY", L"2026-12-11");
    }
    void TearDown() override { SetEnvironmentVariableW(L"ORVENDEL_TODAY", nullptr); }

    HWND OpenPortions() {
        EXPECT_TRUE(TypeKeys(Window(), {VK_CONTROL, 'T'}));
        HWND dialog = WaitForProgramDialog(reader.ProcessId(), kCaption);
        EXPECT_NE(dialog, nullptr) << "Ctrl+T opened no Weekly Portion";
        if (dialog) EXPECT_TRUE(WaitUntilPainted(dialog));
        return dialog;
    }
    // Enter in the dialog, and what Copy Verse then copies.
    std::u16string GoAndCopy(HWND dialog) {
        EXPECT_TRUE(TypeKeys(dialog, {VK_RETURN}));
        EXPECT_TRUE(WaitForDialogToClose(dialog));
        EXPECT_TRUE(EmptyTheClipboard());
        SendCommand(Window(), IDM_COPY_VERSE);
        EXPECT_TRUE(WaitUntilHandled(Window()));
        return ClipboardUnicodeText().value_or(u"");
    }
    static bool EndsWith(const std::u16string& text, const std::u16string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
};

std::wstring Selected(HWND dialog, int listId) {
    HWND list = GetDlgItem(dialog, listId);
    const LRESULT index = SendMessageW(list, LB_GETCURSEL, 0, 0);
    return index < 0 ? std::wstring() : ListItemText(list, index);
}

// The row of a date in the Sabbaths' list.
std::wstring RowOf(HWND dialog, const std::wstring& date) {
    for (const std::wstring& row : ListItemTexts(GetDlgItem(dialog, IDC_PORTION_SABBATHS)))
        if (row.compare(0, date.size(), date) == 0) return row;
    return {};
}

}  // namespace

TEST_F(WeeklyPortion, MiketzFromAFridayGoesToThePortionAndToItsFirstReading) {
    LaunchReader();
    HWND dialog = OpenPortions();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Selected(dialog, IDC_PORTION_SABBATHS),
              L"Saturday 12 December 2026, \u05d1\u05f3 \u05d8\u05d1\u05ea \u05ea\u05e9\u05e4\u05f4\u05d6, "
              L"\u05de\u05e7\u05e5");   // ב׳ טבת תשפ״ז, מקץ
    EXPECT_EQ(ListItemText(GetDlgItem(dialog, IDC_PORTION_READINGS), 0),
              L"\u05e8\u05d0\u05e9\u05d5\u05df: \u05d1\u05e8\u05d0\u05e9\u05d9\u05ea \u05de\u05d0, "
              L"\u05d0-\u05d9\u05d3");   // ראשון: בראשית מא, א-יד
    // The rows are drawn: the readings list shows nine rows of ink.
    const Capture capture = CaptureClientArea(dialog);
    if (const char* folder = std::getenv("ORVENDEL_BINARY_DIR")) {
        const std::string path = std::string(folder) + "/weekly-portion.bmp";
        SaveCaptureAsBmp(capture, std::wstring(path.begin(), path.end()));
    }
    RECT list{};
    GetWindowRect(GetDlgItem(dialog, IDC_PORTION_READINGS), &list);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&list), 2);
    InflateRect(&list, -3, -3);
    EXPECT_EQ(FindInkRows(capture, list, 3).size(), 9u);
    const std::u16string portion = GoAndCopy(dialog);
    EXPECT_TRUE(EndsWith(portion, u"(\u05d1\u05e8\u05d0\u05e9\u05d9\u05ea \u05de\u05d0, \u05d0-\u05de\u05d3, "
                                  u"\u05d9\u05d6)"))   // (בראשית מא, א-מד, יז)
        << std::string(portion.begin(), portion.end());
    EXPECT_EQ(portion.rfind(u"\u05e4\u05e8\u05e7 \u05de\u05d0\r\n\u05d0 ", 0), 0u);   // פרק מא, then verse 1

    dialog = OpenPortions();
    ASSERT_NE(dialog, nullptr);
    HWND readings = GetDlgItem(dialog, IDC_PORTION_READINGS);
    SendMessageW(readings, LB_SETCURSEL, 0, 0);
    SendMessageW(dialog, WM_NEXTDLGCTL, WPARAM(readings), TRUE);
    EXPECT_TRUE(WaitUntilHandled(dialog));
    EXPECT_TRUE(EndsWith(GoAndCopy(dialog), u"(\u05d1\u05e8\u05d0\u05e9\u05d9\u05ea \u05de\u05d0, "
                                            u"\u05d0-\u05d9\u05d3)"));   // (בראשית מא, א-יד)
}

TEST_F(WeeklyPortion, IsraelsCalendarChangesARowAndIsStoredAndEscapeChangesNothing) {
    LaunchReader();
    const int topLine = TopLine();
    SendCommand(Window(), IDM_COPY_VERSE);
    EXPECT_TRUE(WaitUntilHandled(Window()));
    const std::u16string topVerse = ClipboardUnicodeText().value_or(u"");
    HWND dialog = OpenPortions();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(SettingExists(kPortionSchedule));
    EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_PORTION_DIASPORA, BM_GETCHECK, 0, 0), BST_CHECKED);
    // 12 June 2027 is the second day of Shavuot outside Israel; Israel reads Naso.
    EXPECT_EQ(RowOf(dialog, L"Saturday 12 June 2027"),
              L"Saturday 12 June 2027, \u05d6\u05f3 \u05e1\u05d9\u05d5\u05df \u05ea\u05e9\u05e4\u05f4\u05d6, "
              L"\u05e9\u05d1\u05d5\u05e2\u05d5\u05ea");
    PostMessageW(GetDlgItem(dialog, IDC_PORTION_ISRAEL), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntilHandled(dialog));
    EXPECT_EQ(RowOf(dialog, L"Saturday 12 June 2027"),
              L"Saturday 12 June 2027, \u05d6\u05f3 \u05e1\u05d9\u05d5\u05df \u05ea\u05e9\u05e4\u05f4\u05d6, "
              L"\u05e0\u05e9\u05d0");
    EXPECT_EQ(ReadSettingDword(kPortionSchedule), 1u);   // stored while the dialog is open
    EXPECT_EQ(Selected(dialog, IDC_PORTION_SABBATHS).compare(0, 25, L"Saturday 12 December 2026"), 0);

    ASSERT_TRUE(TypeKeys(dialog, {VK_ESCAPE}));
    EXPECT_TRUE(WaitForDialogToClose(dialog));
    EXPECT_EQ(TopLine(), topLine);
    EXPECT_TRUE(EmptyTheClipboard());
    SendCommand(Window(), IDM_COPY_VERSE);
    EXPECT_TRUE(WaitUntilHandled(Window()));
    EXPECT_EQ(ClipboardUnicodeText().value_or(u""), topVerse);   // no verse was marked
}
