/*
 * Builds the context menu anew each time it opens: the verse under the click, or at the top from
 * the keyboard, is marked first, then the items are offered and the chosen command is sent to the
 * window as WM_COMMAND, apart from Word Study from a click, which studies the word at the clicked
 * point.
 */
#include "app/context_menu.h"

#include "resources/resource_ids.h"
#include "settings/app_settings.h"
#include "study/win32/word_study_dialog.h"
#include "verses/verse_selection.h"
#include "view/article_view.h"

namespace {
constexpr LPARAM kFromKeyboard = -1;

struct MenuItem {
    UINT Command;
    const wchar_t* Text;
};
constexpr MenuItem kItems[] = {
    {IDM_COPY_VERSE, kCopyVerseItem},
    {IDM_COPY, kCopyItem},
    {IDM_APPEND_TO_CLIPBOARD, kAppendItem},
    {IDM_BOOKMARK, kBookmarkItem},
    {IDM_WORD_STUDY, kWordStudyItem},
};

// Marks the verse under the click, or the top one; returns where the menu opens.
POINT MarkVerseFor(HWND window, LPARAM lParam) {
    // Signed, so points on a monitor left of or above the primary one stay negative.
    POINT at{short(LOWORD(lParam)), short(HIWORD(lParam))};
    ArticleView* view = AppSettings.View;
    const VerseIndex* index = view ? BookVerseIndex() : nullptr;
    if (lParam == kFromKeyboard) {
        if (index) MarkVerseAt(*index, view, kTopVerse);
        // From the keyboard the menu opens at the view's top left corner, or at the client origin
        // without a view.
        at = view ? POINT{view->Left, view->Top} : POINT{0, 0};
        ClientToScreen(window, &at);
        return at;
    }
    POINT client = at;
    ScreenToClient(window, &client);
    if (index && PointInView(view, client.x, client.y)) MarkVerseAt(*index, view, client.y);
    return at;
}
}  // namespace

LRESULT OnContextMenu(HWND window, LPARAM lParam) {
    const POINT at = MarkVerseFor(window, lParam);
    HMENU menu = CreatePopupMenu();
    if (!menu) return 0;
    for (const MenuItem& item : kItems) AppendMenuW(menu, MF_STRING, item.Command, item.Text);
    // With TPM_RETURNCMD the chosen id is returned, 0 when the menu is dismissed.
    const UINT command = UINT(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                             at.x, at.y, 0, window, nullptr));
    DestroyMenu(menu);
    if (command == IDM_WORD_STUDY && lParam != kFromKeyboard) {
        POINT client = at;
        ScreenToClient(window, &client);
        ShowWordStudy(window, client.x, client.y);
    } else if (command != 0) {
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    }
    return 0;
}
