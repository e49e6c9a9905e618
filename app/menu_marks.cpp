/*
 * Sets the main menu's checks and greying: SetMenuCheck either sets a mark from a state or flips
 * the present one, and the callers keep AppSettings in step with the mark it leaves.
 */
#include "app/menu_marks.h"

#include "resources/resource_ids.h"
#include "settings/app_settings.h"
#include "settings/bookmarks.h"
#include "store/shown_marks.h"
#include "view/mark_codes.h"

int SetMenuCheck(HMENU menu, MarkMode mode, UINT command, int state) {
    // Toggle mode ignores state.
    bool checked = mode == MarkMode::Set
                       ? state != 0
                       : (GetMenuState(menu, command, MF_BYCOMMAND) & MF_CHECKED) == 0;
    MENUITEMINFOW item = {};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_STATE;
    item.fState = checked ? MFS_CHECKED : 0;
    SetMenuItemInfoW(menu, command, FALSE, &item);
    return checked ? 1 : 0;
}

void UpdateReverseMark(HWND window, MarkMode mode) {
    // The bit follows the returned check, so in toggle mode the flag flips with the mark.
    if (SetMenuCheck(GetMenu(window), mode, IDM_REVERSE, AppSettings.Flags & kFlagsReverse))
        AppSettings.Flags |= kFlagsReverse;
    else
        AppSettings.Flags &= ~kFlagsReverse;
}

void UpdateBookmarkMark(HWND window, MarkMode mode) {
    SetMenuCheck(GetMenu(window), mode, IDM_BOOKMARK, IsBookmarked());
}

void UpdateMarksMenu(HWND window) {
    HMENU menu = GetMenu(window);
    // Checks follow what AppSettings.Marks asks for, greying what the font draws, so an item can
    // be checked yet greyed.
    const uint32_t drawn = MarksTheViewFontDraws(AppSettings.View) & kMarksShownMask;
    SetMenuCheck(menu, MarkMode::Set, IDM_VOWEL_POINTS, AppSettings.Marks >= kShowPoints);
    SetMenuCheck(menu, MarkMode::Set, IDM_ACCENTS, AppSettings.Marks >= kShowPointsAndAccents);
    EnableMenuItem(menu, IDM_VOWEL_POINTS, MF_BYCOMMAND | (drawn >= kShowPoints ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, IDM_ACCENTS,
                   MF_BYCOMMAND | (drawn >= kShowPointsAndAccents ? MF_ENABLED : MF_GRAYED));
}
