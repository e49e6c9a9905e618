// Nothing the reader set is lost when Windows ends the session with the
// reader open, or when the process is ended from outside: Wine's own end of
// session sends the two messages to every window, then the process is ended
// without its window's destruction, as Windows ends it; the next start shows
// the reader as the user left it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "settings/app_settings.h"
#include "settings/bookmarks.h"
#include "tests/win32/support/program_dialogs.h"
#include "tests/win32/support/reader_test.h"
#include "tests/win32/support/settings_registry.h"
#include "tests/win32/support/window_capture.h"
#include "tests/win32/support/window_input.h"

namespace {

// Runs Wine's wineboot with the option, waiting until it has ended; its exit
// code (0 when every window agreed to end the session).
DWORD RunWineboot(const wchar_t* option) {
    std::wstring command = std::wstring(L"wineboot.exe ") + option;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        ADD_FAILURE() << "wineboot could not be started: error " << GetLastError();
        return DWORD(-1);
    }
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0) << "wineboot hung";
    DWORD code = DWORD(-1);
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

class SessionEnd : public ReaderTest {
protected:
    void Bookmark() {
        SendCommand(Window(), IDM_BOOKMARK);
        ASSERT_TRUE(WaitUntilHandled(Window()));
    }
    Capture Shown() {
        EXPECT_TRUE(WaitUntilHandled(Window()));
        return CaptureClientArea(Window());
    }
    // Windows ends a process whose session has ended without letting it
    // destroy its window: the test does the same.
    void EndedFromOutside() {
        reader.Kill();
        ASSERT_TRUE(reader.HasEnded());
    }
    // Starts the reader again and expects what was shown before, the article
    // and its place in it, and the bookmark on the article two back.
    void ExpectRestoredAsLeft(const Capture& left) {
        LaunchReader();
        const Capture restored = Shown();
        ASSERT_EQ(restored.Pixels.size(), left.Pixels.size());
        EXPECT_TRUE(restored.Pixels == left.Pixels) << "the restarted reader shows another page";
        EXPECT_FALSE(IsChecked(IDM_BOOKMARK));
        PressKey(Window(), VK_LEFT);
        PressKey(Window(), VK_LEFT);
        EXPECT_TRUE(IsChecked(IDM_BOOKMARK)) << "the bookmark of the run that was ended is gone";
        CloseReader();
    }
};

TEST_F(SessionEnd, AnEndedSessionRestoresTheReaderAsAnExitWould) {
    WriteSettingDword(kValueLesson, 12);
    LaunchReader();
    Bookmark();
    PressKey(Window(), VK_RIGHT);
    PressKey(Window(), VK_RIGHT);
    ScrollBarRequest(Window(), SB_LINEDOWN);
    ScrollBarRequest(Window(), SB_LINEDOWN);
    const Capture left = Shown();
    ASSERT_EQ(TopLine(), 2);

    EXPECT_EQ(RunWineboot(L"--end-session"), 0u) << "the reader held the session up";
    EndedFromOutside();
    EXPECT_EQ(ReadSettingDword(kValueLesson), 14u);
    EXPECT_EQ(ReadSettingDword(kValueLastPosition), 2u);
    EXPECT_EQ(ReadBookmarks(), (std::vector<uint16_t>{12}));
    ExpectRestoredAsLeft(left);
}

// A dialog open at the end keeps nothing of its own, and stops nothing.
TEST_F(SessionEnd, ASearchDialogOpenAtTheEndDoesNotStopIt) {
    WriteSettingDword(kValueLesson, 12);
    WriteSettingBinary(kValueSearchString, {'a', 'b', 0});
    LaunchReader();
    Bookmark();
    PressKey(Window(), VK_RIGHT);
    PressKey(Window(), VK_RIGHT);
    const Capture left = Shown();
    ASSERT_TRUE(TypeKeys(Window(), {VK_CONTROL, 'W'}));
    HWND dialog = WaitForProgramDialog(reader.ProcessId(), DialogQuery{nullptr, IDC_SEARCH_FIELD});
    ASSERT_NE(dialog, nullptr) << "Ctrl+W opened no Search dialog";
    ASSERT_TRUE(TypeKeys(dialog, {'G'}));

    EXPECT_EQ(RunWineboot(L"--end-session"), 0u) << "the dialog held the session up";
    EndedFromOutside();
    EXPECT_EQ(ReadSettingDword(kValueLesson), 14u);
    EXPECT_EQ(ReadSettingBinary(kValueSearchString), (std::vector<uint8_t>{'a', 'b', 0}))
        << "the pattern being typed was stored";
    ExpectRestoredAsLeft(left);
}

TEST_F(SessionEnd, ABookmarkAndAFontOutliveAProcessEndedFromOutside) {
    WriteSettingDword(kValueLesson, 20);
    LaunchReader();
    Bookmark();
    EndedFromOutside();
    EXPECT_EQ(ReadBookmarks(), (std::vector<uint16_t>{20}));

    LaunchReader();
    EXPECT_TRUE(IsChecked(IDM_BOOKMARK));
    ASSERT_TRUE(TypeKeys(Window(), {VK_CONTROL, 'F'}));
    HWND dialog = WaitForProgramDialog(reader.ProcessId(), kChooseFontCaption);
    ASSERT_NE(dialog, nullptr) << "Ctrl+F opened no Choose Font dialog";
    ASSERT_TRUE(PickListItem(dialog, IDC_FONT_SIZES, L"24"));
    ASSERT_TRUE(PressDialogButton(dialog, IDOK));
    ASSERT_TRUE(WaitUntilHandled(Window()));
    SendCommand(Window(), IDM_REVERSE);
    ASSERT_TRUE(WaitUntilHandled(Window()));
    EndedFromOutside();
    EXPECT_EQ(ReadSettingDword(kValueFontSize), 24u);
    EXPECT_EQ(ReadSettingDword(kValueFlags).value_or(0) & kFlagsReverse, kFlagsReverse);
    EXPECT_EQ(ReadBookmarks(), (std::vector<uint16_t>{20}));
}

// A cancelled end (WM_ENDSESSION with FALSE) changes nothing: the reader goes
// on and exits as it always does.
TEST_F(SessionEnd, ACancelledEndLetsTheReaderGoOn) {
    WriteSettingDword(kValueLesson, 30);
    LaunchReader();
    EXPECT_EQ(SendMessageW(Window(), WM_QUERYENDSESSION, 0, 0), TRUE);
    SendMessageW(Window(), WM_ENDSESSION, FALSE, 0);
    EXPECT_EQ(ReadSettingDword(kValueLesson), 30u);
    EXPECT_FALSE(SettingExists(kValueBookmarks)) << "a cancelled end stored the settings";
    PressKey(Window(), VK_RIGHT);
    EXPECT_EQ(TopLine(), 0);
    CloseReader();
    EXPECT_EQ(ReadSettingDword(kValueLesson), 31u);
    EXPECT_EQ(ReadBookmarks(), (std::vector<uint16_t>{}));
}

}  // namespace
