// Word Study as a reader meets it in the real reader: a double click on a
// word of Genesis 1:1 opens the study beside the word, Copy gives its lines,
// Find All Forms lists every word of the lemma and Enter shows one; the
// File menu's keys study the top verse's first word and Escape closes; the
// context menu's item studies the word under the click, an Aramaic one too.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "settings/settings_values.h"
#include "study/lemma_index.h"
#include "tests/win32/support/article_view_rect.h"
#include "tests/win32/support/clipboard_contents.h"
#include "tests/win32/support/ink_rows.h"
#include "tests/win32/support/program_dialogs.h"
#include "tests/win32/support/reader_test.h"
#include "tests/win32/support/scoped_resource_records.h"
#include "tests/win32/support/settings_registry.h"
#include "tests/win32/support/window_capture.h"
#include "tests/win32/support/window_input.h"
#include "tests/win32/support/window_state_probe.h"
#include "verses/book_hits.h"

namespace {

constexpr wchar_t kWordStudyCaption[] = L"Word Study";
constexpr wchar_t kFindAllCaption[] = L"Find All";

// What Copy gives for בָּרָ֣א of Genesis 1:1 with points and accents.
const std::u16string kCreatedStudy =
    u"\u05d1\u05bc\u05b8\u05e8\u05b8\u05a3\u05d0 (\u05d1\u05e8\u05d0\u05e9\u05d9\u05ea \u05d0, \u05d0)\r\n"
    u"\u05d1\u05bc\u05b8\u05e8\u05b8\u05a3\u05d0\tH1254\t\u05d1\u05bc\u05b8\u05e8\u05b8\u05d0\tHVqp3ms\t"
    u"verb qal perfect third masculine singular\t(absolutely) to create; (qualified) to cut down (a wood), "
    u"select, feed (as formative processes)";

class WordStudy : public ReaderTest {
protected:
    void LaunchOn(int article) {
        WriteSettingString(kValueFontName, L"Frank Ruehl CLM");
        WriteSettingDword(kValueFontSize, 20);
        WriteSettingDword(kValueMarks, 2);
        WriteSettingDword(kValueLesson, article);
        LaunchReader();
        ASSERT_TRUE(EmptyTheClipboard());
    }
    // The words of the first verse's line as ink, from the right: the verse's
    // number first, then its words in reading order (client coordinates).
    std::vector<InkSpan> FirstVerseWords(InkRow* line) {
        EXPECT_TRUE(WaitUntilPainted(Window()));
        const Capture capture = CaptureClientArea(Window());
        const std::vector<InkRow> rows = FindInkRows(capture, ArticleViewRect(Window()), 8);
        EXPECT_GE(rows.size(), 3u);
        if (rows.size() < 3) return {};
        // The band of its first line's letters: the lines below touch it
        // through their marks.
        *line = rows[2];
        line->Bottom = line->Top + 18;
        std::vector<InkSpan> spans = FindInkSpans(capture, *line, 5);
        return std::vector<InkSpan>(spans.rbegin(), spans.rend());
    }
    HWND StudyDialog() {
        HWND dialog = WaitForProgramDialog(reader.ProcessId(), kWordStudyCaption);
        EXPECT_NE(dialog, nullptr) << "no Word Study";
        if (dialog) EXPECT_TRUE(WaitUntilPainted(dialog));
        return dialog;
    }
    std::u16string CopiedStudy(HWND dialog) {
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_STUDY_COPY, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_STUDY_COPY)));
        EXPECT_TRUE(WaitUntilHandled(dialog));
        return ClipboardUnicodeText().value_or(u"");
    }
    // The lines of ink the study's panel shows.
    size_t PanelLines(HWND dialog) {
        HWND panel = GetDlgItem(dialog, IDC_STUDY_PANEL);
        const Capture capture = CaptureClientArea(dialog);
        RECT inside{};
        GetClientRect(panel, &inside);
        MapWindowPoints(panel, dialog, reinterpret_cast<POINT*>(&inside), 2);
        return FindInkRows(capture, inside, 1).size();
    }
};

}  // namespace

TEST_F(WordStudy, ADoubleClickStudiesTheWordCopyGivesItsLinesAndFindAllFormsListsEveryForm) {
    LaunchOn(1);
    InkRow line;
    const std::vector<InkSpan> words = FirstVerseWords(&line);
    ASSERT_GE(words.size(), 4u) << "the number and the first verse's words";
    const POINT at{(words[2].Left + words[2].Right) / 2, (line.Top + line.Bottom) / 2};
    WindowState before{};
    ASSERT_TRUE(ProbeWindowState(Window(), 0, &before));
    DoubleClickAt(Window(), at.x, at.y);
    HWND dialog = StudyDialog();
    ASSERT_NE(dialog, nullptr);
    WindowState after{};
    ASSERT_TRUE(ProbeWindowState(Window(), 0, &after));
    EXPECT_EQ(after.ScrollPos, before.ScrollPos) << "a double click never pages";

    // Beside the word, not over it; the word, its reference and a row of its
    // lemma, parsing and meaning drawn.
    POINT screen = at;
    ClientToScreen(Window(), &screen);
    RECT placed{};
    GetWindowRect(dialog, &placed);
    EXPECT_FALSE(PtInRect(&placed, screen)) << "the study covers the word";
    EXPECT_GE(PanelLines(dialog), 6u);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_STUDY_FIND_FORMS)));

    EXPECT_EQ(CopiedStudy(dialog), kCreatedStudy);

    // Find All Forms: the lemma's words, counted as the index counts them.
    std::string expected;
    {
        ScopedResourceRecords records;
        BookText text;
        VerseIndex index;
        ASSERT_TRUE(LoadBookText(&text) && BuildVerseIndex(&index));
        HitList list;
        ASSERT_TRUE(RunLemmaQuery(text, index, u"=1254", 1488, &list, &expected));
        EXPECT_GT(list.Hits.size(), 40u);
    }
    ASSERT_TRUE(PressDialogButton(dialog, IDC_STUDY_FIND_FORMS));
    HWND findAll = WaitForProgramDialog(reader.ProcessId(), kFindAllCaption);
    ASSERT_NE(findAll, nullptr) << "Find All Forms opened no Find All";
    ASSERT_TRUE(WaitUntilPainted(findAll));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(WindowText(GetDlgItem(findAll, IDC_FIND_STATUS)), std::wstring(expected.begin(), expected.end()));
    EXPECT_GT(SendMessageW(GetDlgItem(findAll, IDC_FIND_LIST), LB_GETCOUNT, 0, 0), 40);

    // Enter shows the first, Genesis 1:1's, highlighted in the article.
    ASSERT_TRUE(TypeKeys(findAll, {VK_RETURN}));
    ASSERT_TRUE(WaitForDialogToClose(findAll)) << "Enter left Find All open";
    ASSERT_TRUE(WaitUntilPainted(Window()));
    const Capture shown = CaptureClientArea(Window());
    int yellow = 0;
    for (uint32_t pixel : shown.Pixels) yellow += pixel == 0xFFFF00;
    EXPECT_GT(yellow, 50) << "the word is not highlighted";

    // Typed in Find All's own field, "=1254" and "=ברא" on the mapped keys
    // list the same words.
    for (const std::vector<WORD>& keys : {std::vector<WORD>{'1', '2', '5', '4'}, std::vector<WORD>{'C', 'R', 'T'}}) {
        SendCommand(Window(), IDM_FIND_ALL);
        HWND typed = WaitForProgramDialog(reader.ProcessId(), kFindAllCaption);
        ASSERT_NE(typed, nullptr);
        SetWindowTextW(GetDlgItem(typed, IDC_FIND_FIELD), L"");
        ASSERT_TRUE(TypeKeys(typed, {VK_OEM_PLUS}));
        for (WORD key : keys) ASSERT_TRUE(TypeKeys(typed, {key}));
        ASSERT_TRUE(WaitUntilInputHandled(typed));
        EXPECT_EQ(WindowText(GetDlgItem(typed, IDC_FIND_STATUS)), std::wstring(expected.begin(), expected.end()));
        ASSERT_TRUE(TypeKeys(typed, {VK_ESCAPE}));
        ASSERT_TRUE(WaitForDialogToClose(typed));
    }
}

TEST_F(WordStudy, TheMenuKeysStudyTheTopVersesFirstWordAndEscapeCloses) {
    LaunchOn(1);
    ASSERT_TRUE(TypeKeys(Window(), {VK_CONTROL, VK_SHIFT, 'W'}));
    HWND dialog = StudyDialog();
    ASSERT_NE(dialog, nullptr);
    const std::u16string copied = CopiedStudy(dialog);
    EXPECT_EQ(copied.rfind(u"\u05d1\u05bc\u05b0\u05e8\u05b5\u05d0\u05e9\u05c1\u05b4\u0596\u05d9\u05ea (", 0), 0u)
        << "not Genesis 1:1's first word";
    EXPECT_NE(copied.find(u"\tHR\tpreposition\t\r\n"), std::u16string::npos);
    ASSERT_TRUE(TypeKeys(dialog, {VK_ESCAPE}));
    EXPECT_TRUE(WaitForDialogToClose(dialog)) << "Escape left the study open";
}

TEST_F(WordStudy, TheContextMenuStudiesTheWordUnderTheClickInAnAramaicChapter) {
    // Daniel 3, Aramaic from its first verse (the Aramaic begins at 2:4).
    uint16_t article = 0;
    {
        ScopedResourceRecords records;
        VerseIndex index;
        ASSERT_TRUE(BuildVerseIndex(&index));
        article = ArticleHoldingVerse(index, 34, 3, 1);
    }
    ASSERT_NE(article, 0);
    LaunchOn(article);
    InkRow line;
    const std::vector<InkSpan> words = FirstVerseWords(&line);
    ASSERT_GE(words.size(), 2u);
    POINT screen{(words[1].Left + words[1].Right) / 2, (line.Top + line.Bottom) / 2};
    ClientToScreen(Window(), &screen);
    PostMessageW(Window(), WM_CONTEXTMENU, WPARAM(Window()), MAKELPARAM(screen.x, screen.y));
    HWND menu = nullptr;
    for (int i = 0; i < 100 && !menu; ++i, Sleep(50)) {
        menu = FindWindowW(L"#32768", nullptr);
        if (menu && !IsWindowVisible(menu)) menu = nullptr;
    }
    ASSERT_NE(menu, nullptr) << "no context menu";
    ASSERT_TRUE(TypeKeys(Window(), {'W'}));
    HWND dialog = StudyDialog();
    ASSERT_NE(dialog, nullptr);
    const std::u16string copied = CopiedStudy(dialog);
    EXPECT_NE(copied.find(u"\tA"), std::u16string::npos) << "no Aramaic code in the study";
    PressDialogButton(dialog, IDCANCEL);
}
