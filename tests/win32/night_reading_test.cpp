// Night reading as a reader meets it in the real reader: Ctrl+Shift+N turns
// the article's page and the toolbar dark and the letters light, checks the
// menu item and stores the choice at once; every dialog opens dark at night
// (its screenshot kept for the documentation); with nothing stored, Windows'
// dark app mode starts the reader at night; and with high contrast set the
// system's window colours stand over night's until it is turned off.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "resources/resource_ids.h"
#include "settings/high_contrast_setting.h"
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

// The commonest pixel of the area: its background.
uint32_t CommonestPixel(const Capture& capture, const RECT& area) {
    std::map<uint32_t, int> counts;
    for (int y = area.top; y < area.bottom && y < capture.Height; ++y)
        for (int x = area.left; x < area.right && x < capture.Width; ++x) ++counts[capture.At(x, y)];
    uint32_t commonest = 0;
    int most = 0;
    for (const auto& [pixel, count] : counts)
        if (count > most) most = count, commonest = pixel;
    return commonest;
}

// A control's rectangle in its parent's client area, a few pixels inside its
// border.
RECT InsideOf(HWND control, HWND parent) {
    RECT box{};
    GetWindowRect(control, &box);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&box), 2);
    InflateRect(&box, -3, -3);
    return box;
}

BOOL CALLBACK FindPicture(HWND control, LPARAM found) {
    if ((GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) != SS_BITMAP) return TRUE;
    *reinterpret_cast<HWND*>(found) = control;
    return FALSE;
}


class NightReading : public ReaderTest {
protected:
    void TearDown() override {
        DeleteUserValue(AsWidePath(kPersonalizeKey), AsWidePath(kValueAppsUseLightTheme));
        ReaderTest::TearDown();
    }
    static const wchar_t* AsWidePath(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
    // The toolbar's band in the main window's client area.
    RECT ToolbarRect() {
        HWND toolbar = FindWindowExW(Window(), nullptr, L"ToolbarWindow32", nullptr);
        EXPECT_NE(toolbar, nullptr);
        RECT band{};
        GetWindowRect(toolbar, &band);
        MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&band), 2);
        return band;
    }
    // A dialog once painted: its face dark, with light letters on it.
    static Capture DarkWithLightLetters(HWND dialog) {
        EXPECT_TRUE(WaitUntilPainted(dialog));
        const Capture capture = CaptureClientArea(dialog);
        RECT client{};
        GetClientRect(dialog, &client);
        const Brightness face = BrightnessOf(capture, client);
        EXPECT_LT(face.Page, kDarkPage);
        EXPECT_GT(face.Lightest, kLightText);
        return capture;
    }
    Brightness Article() {
        EXPECT_TRUE(WaitUntilPainted(Window()));
        return BrightnessOf(CaptureClientArea(Window()), ArticleViewRect(Window()));
    }
};

}  // namespace

TEST_F(NightReading, CtrlShiftNDarkensTheArticleAndTheToolbarAndIsStored) {
    LaunchReader();
    EXPECT_GT(Article().Page, 240);   // the design's white page
    EXPECT_FALSE(IsChecked(IDM_NIGHT_READING));
    ASSERT_TRUE(TypeKeys(Window(), {VK_CONTROL, VK_SHIFT, 'N'}));
    ASSERT_TRUE(WaitUntilInputHandled(Window()));
    const Brightness night = Article();
    EXPECT_LT(night.Page, kDarkPage);
    EXPECT_GT(night.Lightest, kLightText);
    EXPECT_TRUE(IsChecked(IDM_NIGHT_READING));
    EXPECT_EQ(ReadSettingDword(kValueNight), 1u);   // stored at once
    // The toolbar's band and its pictures: dark, with light lines.
    const Brightness bar = BrightnessOf(CaptureClientArea(Window()), ToolbarRect());
    EXPECT_LT(bar.Page, kDarkPage);
    EXPECT_GT(bar.Lightest, kLightText);
    EXPECT_TRUE(KeepNightScreenshot(CaptureClientArea(Window()), "main-window"));

    // The menu item brings the day back.
    SendCommand(Window(), IDM_NIGHT_READING);
    EXPECT_GT(Article().Page, 240);
    EXPECT_FALSE(IsChecked(IDM_NIGHT_READING));
    EXPECT_EQ(ReadSettingDword(kValueNight), 0u);
    EXPECT_GT(BrightnessOf(CaptureClientArea(Window()), ToolbarRect()).Page, 200);
}

// Each dialog opens on its dark face with light letters; its fields and
// lists, and the Search dialog's keyboard picture, dark too.
TEST_F(NightReading, EveryDialogOpensDarkAtNight) {
    WriteSettingDword(kValueNight, 1);
    // Find All opens on a stored pattern, ברא (display order, letter codes).
    WriteSettingBinary(kValueSearchString, {'a', 'y', 'b', 0});
    LaunchReader();
    EXPECT_LT(Article().Page, kDarkPage);
    struct Shown {
        int Command;
        const wchar_t* Caption;
        const char* Name;
        std::vector<int> Controls;   // fields and lists checked on their own
    };
    const Shown dialogs[] = {
        {IDM_CHOOSE_ARTICLE, kChooseSectionCaption, "choose-section", {}},
        {IDM_SEARCH, L"Orvendel", "search", {IDC_SEARCH_FIELD}},
        {IDM_FIND_ALL, L"Find All", "find-all", {IDC_FIND_FIELD, IDC_FIND_LIST}},
        {IDM_GO_TO_VERSE, L"Go to Verse", "go-to-verse", {IDC_VERSE_FIELD}},
        {IDM_WORD_STUDY, L"Word Study", "word-study", {}},
        {IDM_WEEKLY_PORTION, L"Weekly Portion", "weekly-portion", {}},
        {IDM_FONT, kChooseFontCaption, "choose-font", {}},
        {IDM_ABOUT, L"Orvendel", "about", {}},
    };
    for (const Shown& shown : dialogs) {
        SCOPED_TRACE(shown.Name);
        SendCommand(Window(), WORD(shown.Command));
        HWND dialog = WaitForProgramDialog(reader.ProcessId(), shown.Caption);
        ASSERT_NE(dialog, nullptr);
        const Capture capture = DarkWithLightLetters(dialog);
        std::vector<HWND> parts;
        for (int control : shown.Controls) parts.push_back(GetDlgItem(dialog, control));
        if (shown.Command == IDM_SEARCH) {
            HWND picture = nullptr;
            EnumChildWindows(dialog, FindPicture, reinterpret_cast<LPARAM>(&picture));
            parts.push_back(picture);
        }
        for (HWND part : parts) {
            ASSERT_NE(part, nullptr);
            const Brightness inside = BrightnessOf(capture, InsideOf(part, dialog));
            EXPECT_LT(inside.Page, kDarkPage) << "control " << GetDlgCtrlID(part);
            EXPECT_GT(inside.Lightest, kLightText) << "control " << GetDlgCtrlID(part);
        }
        EXPECT_TRUE(KeepNightScreenshot(capture, shown.Name));
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(WaitForDialogToClose(dialog));
    }
}

// A message the system shows for the reader, "Not Found!" after F3, is dark
// too.
TEST_F(NightReading, AMessageAtNightIsDark) {
    WriteSettingDword(kValueNight, 1);
    WriteSettingBinary(kValueSearchString, {'x', 'x', 'x', 'x', 0});   // found nowhere
    LaunchReader();
    PressKey(Window(), VK_F3);
    HWND box = WaitForProgramDialog(reader.ProcessId(), L"Orvendel");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(DialogMessageText(box), L"Not Found!");
    EXPECT_TRUE(KeepNightScreenshot(DarkWithLightLetters(box), "not-found"));
    ASSERT_TRUE(PressDialogButton(box, IDOK));
}

TEST_F(NightReading, WindowsDarkAppModeStartsTheReaderAtNightUntilChosen) {
    ASSERT_TRUE(WriteUserDword(AsWidePath(kPersonalizeKey), AsWidePath(kValueAppsUseLightTheme), 0));
    LaunchReader();
    EXPECT_LT(Article().Page, kDarkPage);
    EXPECT_TRUE(IsChecked(IDM_NIGHT_READING));
    EXPECT_FALSE(SettingExists(kValueNight));
}

// High contrast as Wine can be given it: its colours in Wine's colour keys
// (the user's, and the session's that Wine's theme fills at start and that
// come first) and the flag in the accessibility key (Wine's
// SystemParametersInfo neither sets nor reports it). All are put back after
// the test.
class HighContrast : public NightReading {
protected:
    static constexpr const wchar_t* kColourKeys[] = {
        L"Control Panel\\Colors", L"Software\\Wine\\Temporary System Parameters\\Control Panel\\Colors"};
    void SetUp() override {
        NightReading::SetUp();
        for (const wchar_t* key : kColourKeys)
            for (const auto& [name, value] : kSystemColours) {
                saved_[{key, name}] = ReadUserString(key, name);
                ASSERT_TRUE(WriteUserString(key, name, value));
            }
        savedFlags_ = ReadUserString(AsWidePath(kHighContrastKey), AsWidePath(kValueHighContrastFlags));
        ASSERT_TRUE(SetHighContrast(true));
    }
    void TearDown() override {
        for (const auto& [place, value] : saved_) {
            if (value) WriteUserString(place.first, place.second, *value);
            else DeleteUserValue(place.first, place.second);
        }
        if (savedFlags_) WriteUserString(AsWidePath(kHighContrastKey), AsWidePath(kValueHighContrastFlags), *savedFlags_);
        else DeleteUserValue(AsWidePath(kHighContrastKey), AsWidePath(kValueHighContrastFlags));
        NightReading::TearDown();
    }
    static bool SetHighContrast(bool on) {
        return WriteUserString(AsWidePath(kHighContrastKey), AsWidePath(kValueHighContrastFlags), on ? L"127" : L"126");
    }
    uint32_t PageColour() {
        EXPECT_TRUE(WaitUntilPainted(Window()));
        return CommonestPixel(CaptureClientArea(Window()), ArticleViewRect(Window()));
    }
    // A navy window with yellow letters: no scheme of the program's own.
    static constexpr std::pair<const wchar_t*, const wchar_t*> kSystemColours[] = {
        {L"Window", L"16 32 80"}, {L"WindowText", L"255 255 0"}, {L"Hilight", L"0 255 255"},
        {L"HilightText", L"0 0 0"}, {L"HotTrackingColor", L"0 255 0"},
    };

private:
    std::map<std::pair<const wchar_t*, const wchar_t*>, std::optional<std::wstring>> saved_;
    std::optional<std::wstring> savedFlags_;
};

TEST_F(HighContrast, TheSystemsWindowColoursStandOverNightUntilItIsTurnedOff) {
    WriteSettingDword(kValueNight, 1);
    LaunchReader();
    EXPECT_EQ(PageColour(), 0x102050u) << std::hex << PageColour();
    const Capture article = CaptureClientArea(Window());
    const RECT area = ArticleViewRect(Window());
    int yellow = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) yellow += article.At(x, y) == 0xFFFF00u;
    EXPECT_GT(yellow, 200) << "the letters are not the system's window text";
    EXPECT_TRUE(IsChecked(IDM_NIGHT_READING));   // the reader's choice stays, given way to
    EXPECT_TRUE(KeepNightScreenshot(article, "high-contrast"));
    // Turned off while the reader runs: night's page, at once.
    ASSERT_TRUE(SetHighContrast(false));
    SendMessageW(Window(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    EXPECT_EQ(PageColour(), 0x1E1E1Cu) << std::hex << PageColour();
}
