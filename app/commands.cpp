// The main window's commands: from the menus, the accelerators, the toolbar
// and a second start of the program.
#include "app/commands.h"

#include "app/article_font.h"
#include "app/colour_scheme.h"
#include "app/menu_marks.h"
#include "dialogs/win32/about_dialog.h"
#include "dialogs/win32/web_address.h"
#include "output/clipboard_copy.h"
#include "output/win32/printing.h"
#include "portions/win32/weekly_portion_dialog.h"
#include "resources/resource_ids.h"
#include "study/lemma_index.h"
#include "study/win32/word_study_dialog.h"
#include "search/book_search.h"
#include "search/win32/search_dialog.h"
#include "settings/app_settings.h"
#include "settings/bookmarks.h"
#include "settings/settings_persistence.h"
#include "store/navigation.h"
#include "store/shown_marks.h"
#include "toc/win32/choose_section.h"
#include "verses/verse_selection.h"
#include "verses/win32/find_all_dialog.h"
#include "verses/win32/go_to_verse_dialog.h"
#include "view/article_view.h"

namespace {

// Destroying the window runs MainWndProc's WM_DESTROY handler, which stores the placement and
// settings and quits.
void Exit(HWND window) { DestroyWindow(window); }

// The mark is flipped first and the Reverse bit follows it, so StoreFlags writes the new value;
// the view is then redrawn with erasing.
void ToggleReverse(HWND window) {
    UpdateReverseMark(window, MarkMode::Toggle);
    StoreFlags();
    DrawArticleView(AppSettings.View, kErase);
}

// The setting is toggled, then the marks shown are brought in line with it and the View menu's
// checks and greying refreshed.
void VowelPoints(HWND window) {
    ToggleVowelPoints();
    ShowMarksAsSet(window);
    UpdateMarksMenu(window);
}

// The same steps as VowelPoints, for the accents.
void Accents(HWND window) {
    ToggleAccents();
    ShowMarksAsSet(window);
    UpdateMarksMenu(window);
}

// The present state goes to ToggleBookmark; the check is then set from IsBookmarked as it is
// afterwards.
void Bookmark(HWND window) {
    ToggleBookmark(IsBookmarked());
    UpdateBookmarkMark(window, MarkMode::Set);
}

// The titles are drawn in the article's face and at the settings' size; until
// a face is chosen, in the face the article falls back to, so the list never
// shows boxes.
FontSpec IndexFontSpec() {
    FontSpec font = ShownArticleFont();
    // Only the face comes from the shown spec; the size is always the stored setting's.
    font.FontSize = AppSettings.Font.FontSize;
    return font;
}

void ChooseArticle(HWND window) {
    const FontSpec font = IndexFontSpec();
    const uint16_t current = AppSettings.Lesson;
    const uint16_t chosen = ChooseSection(window, current, &font);
    // A result of 0, or the article already shown, leaves the article as it is.
    if (chosen != 0 && chosen != current) GoToArticle(window, chosen);
}

// These four act on the view as it stands; the window is not used.
void Copy(HWND) { CopyArticle(AppSettings.View, kReplaceClipboard); }
void AppendToClipboard(HWND) { CopyArticle(AppSettings.View, kAppendToClipboard); }
void CopyVerses(HWND) { CopyVerse(AppSettings.View); }
void Print(HWND) { PrintArticle(AppSettings.View); }

void PreviousArticle(HWND window) { StepArticle(window, -1); }
void NextArticle(HWND window) { StepArticle(window, +1); }
void Search(HWND window) { ShowSearchDialog(window); }
void SearchAgain(HWND window) { SearchBook(window); }
void GoToVerses(HWND window) { ShowGoToVerseDialog(window); }
void FindAll(HWND window) {
    FindAllOptions options;
    // The Find All dialog runs its searches through the lemma query.
    options.Query = RunLemmaQuery;
    ShowFindAllDialog(window, options);
}
// No point is given (-1, -1), unlike the double click and the context menu, which pass the clicked
// client point.
void WordStudy(HWND window) { ShowWordStudy(window, -1, -1); }

void WeeklyPortion(HWND window) { ShowWeeklyPortionDialog(window); }

struct CommandEntry {
    int Command;
    void (*Run)(HWND window);
};

// Searched in order by OnCommand, so an id listed twice runs only its first entry; two ids lead to
// ChooseArticle.
const CommandEntry kCommands[] = {
    {IDM_ABOUT,                ShowAboutBox},
    {IDM_CHECK_FOR_UPDATES,    CheckForUpdates},
    {IDM_CHOOSE_ARTICLE,       ChooseArticle},
    {IDM_CHOOSE_ARTICLE_ALIAS, ChooseArticle},
    {IDM_FONT,                 ChooseArticleFont},
    {IDM_REVERSE,              ToggleReverse},
    {IDM_COPY,                 Copy},
    {IDM_APPEND_TO_CLIPBOARD,  AppendToClipboard},
    {IDM_COPY_VERSE,           CopyVerses},
    {IDM_PRINT,                Print},
    {IDM_EXIT,                 Exit},
    {IDM_BOOKMARK,             Bookmark},
    {IDM_PREVIOUS_ARTICLE,     PreviousArticle},
    {IDM_NEXT_ARTICLE,         NextArticle},
    {IDM_SEARCH,               Search},
    {IDM_SEARCH_AGAIN,         SearchAgain},
    {IDM_GO_TO_VERSE,          GoToVerses},
    {IDM_FIND_ALL,             FindAll},
    {IDM_VOWEL_POINTS,         VowelPoints},
    {IDM_ACCENTS,              Accents},
    {IDM_WORD_STUDY,           WordStudy},
    {IDM_WEEKLY_PORTION,       WeeklyPortion},
    {IDM_NIGHT_READING,        ToggleNightReading},
};

}  // namespace

// Returns 0 when a handler ran and 1 for an id not in the table, which MainWndProc then hands to
// DefWindowProcW.
int OnCommand(HWND window, int command) {
    for (const CommandEntry& entry : kCommands) {
        if (entry.Command == command) {
            entry.Run(window);
            return 0;
        }
    }
    return 1;
}
