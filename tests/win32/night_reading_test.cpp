// Night reading as a reader meets it in the real reader: Ctrl+Shift+N turns
// the article's page dark and its letters light, checks the menu item and
// stores the choice at once, and Choose Section's list and Find All's field
// and rows follow; with nothing
// stored, Windows' dark app mode starts the reader at night.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "resources/resource_ids.h"
#include "settings/night_setting.h"
#include "tests/win32/support/article_view_rect.h"
#include "tests/win32/support/program_dialogs.h"
#include "tests/win32/support/reader_test.h"
#include "tests/win32/support/settings_registry.h"
#include "tests/win32/support/window_capture.h"
#include "tests/win32/support/window_input.h"
#include "tests/win32/support/window_state_probe.h"

namespace {

int Luminance(uint32_t pixel) { return (Red(pixel) * 2126 + Green(pixel) * 7152 + Blue(pixel) * 722) / 10000; }

// The commonest brightness of the area (its page) and the brightest and
// darkest seen in it.
struct Brightness {
    int Page = 0;
    int Lightest = 0;
    int Darkest = 255;
};

Brightness BrightnessOf(const Capture& capture, const RECT& area) {
    int counts[256] = {};
    Brightness seen;
    for (int y = area.top; y < area.bottom && y < capture.Height; ++y)
        for (int x = area.left; x < area.right && x < capture.Width; ++x) {
            const int luminance = Luminance(capture.Pixels[size_t(y) * capture.Width + x]);
            ++counts[luminance];
            seen.Lightest = std::max(seen.Lightest, luminance);
            seen.Darkest = std::min(seen.Darkest, luminance);
        }
    for (int l = 0; l < 256; ++l)
        if (counts[l] > counts[seen.Page]) seen.Page = l;
    return seen;
}

constexpr int kDarkPage = 60;     // a night page is darker than this
constexpr int kLightText = 160;   // and its letters lighter than this

class NightReading : public ReaderTest {
protected:
    void TearDown() override {
        DeleteUserValue(AsWidePath(kPersonalizeKey), AsWidePath(kValueAppsUseLightTheme));
        ReaderTest::TearDown();
    }
    static const wchar_t* AsWidePath(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
    Brightness Article() {
        EXPECT_TRUE(WaitUntilPainted(Window()));
        return BrightnessOf(CaptureClientArea(Window()), ArticleViewRect(Window()));
    }
};

}  // namespace

TEST_F(NightReading, CtrlShiftNDarkensTheArticleAndItsListsAndIsStored) {
    // Find All opens on a stored pattern, ברא (display order, letter codes).
    WriteSettingBinary(kValueSearchString, {'a', 'y', 'b', 0});
    LaunchReader();
    EXPECT_GT(Article().Page, 240);   // the design's white page
    EXPECT_FALSE(IsChecked(IDM_NIGHT_READING));
    ASSERT_TRUE(TypeKeys(Window(), {VK_CONTROL, VK_SHIFT, 'N'}));
    ASSERT_TRUE(WaitUntilInputHandled(Window()));
    const Brightness night = Article();
    if (const char* folder = std::getenv("ORVENDEL_BINARY_DIR")) {
        const std::string path = std::string(folder) + "/night-reading.bmp";
        SaveCaptureAsBmp(CaptureClientArea(Window()), std::wstring(path.begin(), path.end()));
    }
    EXPECT_LT(night.Page, kDarkPage);
    EXPECT_GT(night.Lightest, kLightText);
    EXPECT_TRUE(IsChecked(IDM_NIGHT_READING));
    EXPECT_EQ(ReadSettingDword(kValueNight), 1u);   // stored at once

    SendCommand(Window(), IDM_CHOOSE_ARTICLE);
    HWND sections = WaitForProgramDialog(reader.ProcessId(), kChooseSectionCaption);
    ASSERT_NE(sections, nullptr);
    EXPECT_TRUE(WaitUntilPainted(sections));
    RECT client{};
    GetClientRect(sections, &client);
    const Brightness list = BrightnessOf(CaptureClientArea(sections), client);
    EXPECT_LT(list.Page, kDarkPage);
    EXPECT_GT(list.Lightest, kLightText);
    PostMessageW(sections, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitForDialogToClose(sections));

    // Find All's field and rows at night too.
    SendCommand(Window(), IDM_FIND_ALL);
    HWND findAll = WaitForProgramDialog(reader.ProcessId(), L"Find All");
    ASSERT_NE(findAll, nullptr);
    EXPECT_TRUE(WaitUntilPainted(findAll));
    for (int control : {IDC_FIND_FIELD, IDC_FIND_LIST}) {
        RECT box{};
        GetWindowRect(GetDlgItem(findAll, control), &box);
        MapWindowPoints(nullptr, findAll, reinterpret_cast<POINT*>(&box), 2);
        InflateRect(&box, -3, -3);
        const Brightness shown = BrightnessOf(CaptureClientArea(findAll), box);
        EXPECT_LT(shown.Page, kDarkPage) << "control " << control;
        EXPECT_GT(shown.Lightest, kLightText) << "control " << control;
    }
    PostMessageW(findAll, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitForDialogToClose(findAll));

    // The menu item brings the day back.
    SendCommand(Window(), IDM_NIGHT_READING);
    EXPECT_GT(Article().Page, 240);
    EXPECT_FALSE(IsChecked(IDM_NIGHT_READING));
    EXPECT_EQ(ReadSettingDword(kValueNight), 0u);
}

TEST_F(NightReading, WindowsDarkAppModeStartsTheReaderAtNightUntilChosen) {
    ASSERT_TRUE(WriteUserDword(AsWidePath(kPersonalizeKey), AsWidePath(kValueAppsUseLightTheme), 0));
    LaunchReader();
    EXPECT_LT(Article().Page, kDarkPage);
    EXPECT_TRUE(IsChecked(IDM_NIGHT_READING));
    EXPECT_FALSE(SettingExists(kValueNight));
}
