#include "app/article_font.h"

#include "app/menu_marks.h"
#include "app/scrolling.h"
#include "dialogs/win32/choose_font_dialog.h"
#include "settings/app_settings.h"
#include "settings/settings_persistence.h"
#include "store/shown_marks.h"
#include "view/article_view.h"
#include "view/display_font.h"

namespace {

// AppSettings' font on the view as it is drawn (the fallback face while none
// is chosen): the article laid out again and redrawn, the scroll bar with it.
void ApplyArticleFont(HWND window) {
    const FontSpec shown = ShownArticleFont();
    SetArticleFont(AppSettings.View, &shown);
    ShowMarksInTheViewFont(window);
    UpdateScrollBar(window);
}

}  // namespace

void ShowMarksInTheViewFont(HWND window) {
    if (!AppSettings.View) return;
    if (AppSettings.View->MarksLevel != ShownMarksLevel(AppSettings.View)) ShowMarksAsSet(window);
    UpdateMarksMenu(window);
}

FontSpec ShownArticleFont() {
    if (!AppSettings.View || !AppSettings.View->Dc) return AppSettings.Font;
    return DisplayFontSpec(AppSettings.Font, *AppSettings.View->Dc);
}

// A font chosen with OK is stored at once.
void ChooseArticleFont(HWND window) {
    if (ChooseDisplayFont(window, &AppSettings.Font) != IDOK) return;
    StoreFontChoice();
    ApplyArticleFont(window);
}

void ChooseFirstRunFont(HWND window) {
    if (ChooseDisplayFont(window, &AppSettings.Font) == IDOK) StoreFontChoice();
    ApplyArticleFont(window);
}

