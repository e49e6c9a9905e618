/*
 * Shows a year of Sabbaths from today in the chosen schedule, and the selected Sabbath's readings
 * in a second list, both drawn by the dialog itself in Hebrew. One file-scope State holds the data
 * sources, the rows behind each list, the fonts and the layout measures; OnInitDialog resets and
 * fills it. FillSabbaths always ends by calling FillReadings, so the readings follow the Sabbath
 * selection. The option buttons store their choice and refill the lists, and OnSize lays out the
 * controls. Go To ends the dialog with IDOK after setting State.Chosen, which
 * ShowWeeklyPortionDialog reads after RunDialog returns.
 */
#include "portions/win32/weekly_portion_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/calendar_port.h"
#include "platform/ports.h"
#include "platform/win32/dialog.h"
#include "platform/win32/selected_object.h"
#include "platform/win32/wide_text.h"
#include "portions/hebrew_calendar.h"
#include "portions/portion_rows.h"
#include "portions/portion_settings.h"
#include "resources/resource_ids.h"
#include "settings/app_settings.h"
#include "verses/display_order.h"
#include "verses/verse_selection.h"
#include "view/letter_codes.h"
#include "view/win32/gdi_text_device.h"
#include "view/win32/letter_font.h"
#include "view/win32/palette_brush.h"
#include "view/win32/shaped_hebrew.h"

namespace {

constexpr int32_t kRowPixels = 18;   // the rows' Hebrew, at 96 DPI
constexpr int32_t kGap = 8;          // pixels between columns, at 96 DPI
// Sets the readings list's height: nine rows plus its borders, capped at half the room for both
// lists.
constexpr int32_t kReadingRows = 9;  // seven readings, maftir and haftarah

// One dialog at a time.
struct WeeklyPortionState {
    // Readings and Index are checked non-null in ShowWeeklyPortionDialog before the dialog runs,
    // and are dereferenced without further checks.
    const PortionReadings* Readings;
    const VerseIndex* Index;
    int32_t Today;
    PortionSchedule Schedule;
    HaftarahCustom Custom;
    // Sabbaths and Rows match the two lists' items by index; DrawRow and OnGoTo read them by the
    // list's item number.
    std::vector<SabbathRow> Sabbaths;
    std::vector<ReadingRow> Rows;
    // Created in OnInitDialog and deleted in OnDestroy.
    HFONT RowFont;
    HFONT DialogFont;        // the dialog's; not owned
    // Measured once in OnInitDialog, after the Sabbaths are filled.
    int32_t DateColumn;      // the widest Hebrew date
    // Stays zero until OnInitDialog measures the font, and OnSize uses that zero to skip layout.
    int32_t RowHeight;
    int LastList;            // the list Enter goes from
    // Still read after the dialog has ended, so OnDestroy leaves it alone.
    VerseSpan Chosen;        // where Go To goes
};
// Reset at every WM_INITDIALOG, so nothing from an earlier opening carries over.
WeeklyPortionState State{};

HWND SabbathList(HWND dialog) { return GetDlgItem(dialog, IDC_PORTION_SABBATHS); }
HWND ReadingList(HWND dialog) { return GetDlgItem(dialog, IDC_PORTION_READINGS); }

int SelectedSabbath(HWND dialog) {
    const LRESULT selected = SendMessageW(SabbathList(dialog), LB_GETCURSEL, 0, 0);
    // Gives -1 for no selection or an index past Sabbaths, so a caller that gets 0 or more can
    // index Sabbaths directly.
    return selected == LB_ERR || size_t(selected) >= State.Sabbaths.size() ? -1 : int(selected);
}

void AddItem(HWND list, const std::u16string& text) {
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(AsWide(text.c_str())));
}

// The chosen Sabbath's readings in the list below.
void FillReadings(HWND dialog) {
    HWND list = ReadingList(dialog);
    // Redraw is off while the list is refilled and turned back on afterwards, then the
    // invalidation repaints the list once.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    // With no Sabbath selected, Rows and the list are left empty.
    const int selected = SelectedSabbath(dialog);
    State.Rows = selected < 0 ? std::vector<ReadingRow>{}
                              : ReadingsOfSabbath(*State.Readings, *State.Index, State.Sabbaths[size_t(selected)].Sabbath,
                                                  State.Custom);
    // This item text is not what is shown: DrawRow draws from State.Rows by item index.
    for (const ReadingRow& row : State.Rows) AddItem(list, row.Label + u": " + row.Reference);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

// The year's Sabbaths in the schedule chosen, the one selected kept.
void FillSabbaths(HWND dialog) {
    // Read before the refill, because LB_RESETCONTENT drops the selection; no selection becomes 0,
    // the first row. The index is kept, not the Sabbath: row 4 before a schedule change is row 4
    // after it.
    const int selected = std::max(0, SelectedSabbath(dialog));
    State.Sabbaths = YearOfSabbaths(*State.Readings, State.Today, State.Schedule);
    HWND list = SabbathList(dialog);
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const SabbathRow& row : State.Sabbaths)
        AddItem(list, row.CivilDate + u", " + row.HebrewDate + u", " + row.Reading);
    SendMessageW(list, LB_SETCURSEL, WPARAM(selected), 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    // Readings come last, so they match the selection just restored.
    FillReadings(dialog);
}

// On opening, when every option button is clear: the two chosen are checked.
void CheckChoices(HWND dialog) {
    SendDlgItemMessageW(dialog, State.Schedule == PortionSchedule::Israel ? IDC_PORTION_ISRAEL : IDC_PORTION_DIASPORA,
                        BM_SETCHECK, BST_CHECKED, 0);
    SendDlgItemMessageW(dialog, State.Custom == HaftarahCustom::Sephardi ? IDC_PORTION_SEPHARDI : IDC_PORTION_ASHKENAZI,
                        BM_SETCHECK, BST_CHECKED, 0);
}

// The rows' Hebrew has no points or accents: it is drawn as the article's
// letters are, in display order, each unit where it is put.
int32_t HebrewWidth(TextDevice& device, const std::u16string& reading) {
    // Measures the run exactly as given; DrawHebrew passes the text already turned into display
    // order.
    return device.MeasureRun(reading.data(), int32_t(reading.size())).Width;
}

// Draws the text, given in reading order, with its right edge at right,
// centred in the row's height; its width.
int32_t DrawHebrew(TextDevice& device, const std::u16string& reading, int32_t right, const RECT& row) {
    // Turned before measuring, so the width is that of the text actually drawn. The width is
    // returned so the caller can place the next column to its left.
    const std::u16string shown = TurnedOrder(reading);
    const int32_t width = HebrewWidth(device, shown);
    device.DrawRunCentred(shown.data(), int32_t(shown.size()), Rect{right - width, row.top, right, row.bottom});
    return width;
}

// The widest Hebrew date in the row font becomes DateColumn, which puts every Sabbath's reading in
// one column left of the dates.
int32_t WidestHebrewDate(HDC dc) {
    GdiTextDevice device(dc);
    const SelectedObject font(dc, State.RowFont);
    int32_t widest = 0;
    for (const SabbathRow& row : State.Sabbaths) widest = std::max(widest, HebrewWidth(device, row.HebrewDate));
    return widest;
}

// Columns run from the right edge, half a gap in. In the readings list the reference ends a column
// to the left of the label. Example: row 300 wide, gap 8, label 40 wide: right is 296, the column
// is max(40, 100) = 100, and the reference's right edge is 296 - 100 - 8 = 188.
void DrawRow(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    const RECT& row = item.rcItem;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    // The background is filled before the -1 check, so an empty list still gets painted.
    FillRect(dc, &row, PaletteBrush(selected ? PaletteRole::VerseMark : PaletteRole::Page));
    if (item.itemID == UINT(-1)) return;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, PaletteColour(selected ? PaletteRole::MarkText : PaletteRole::Text));
    GdiTextDevice device(dc);
    const int32_t gap = ScreenPixels(kGap);
    const SelectedObject font(dc, State.RowFont);
    const int32_t right = row.right - gap / 2;
    // An item number past the vectors draws only the background and the focus frame.
    if (item.CtlID == IDC_PORTION_SABBATHS && item.itemID < State.Sabbaths.size()) {
        const SabbathRow& sabbath = State.Sabbaths[item.itemID];
        DrawHebrew(device, sabbath.HebrewDate, right, row);
        DrawHebrew(device, sabbath.Reading, right - State.DateColumn - 2 * gap, row);
        // The civil date is drawn in the dialog's own font, left-aligned and centred vertically.
        const SelectedObject latin(dc, State.DialogFont);
        RECT date{row.left + gap / 2, row.top, row.right, row.bottom};
        DrawTextW(dc, AsWide(sabbath.CivilDate.c_str()), int(sabbath.CivilDate.size()), &date,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    } else if (item.CtlID == IDC_PORTION_READINGS && item.itemID < State.Rows.size()) {
        const ReadingRow& reading = State.Rows[item.itemID];
        const int32_t labelWidth = DrawHebrew(device, reading.Label, right, row);
        const int32_t column = std::max<int32_t>(labelWidth, (row.right - row.left) / 3);
        DrawHebrew(device, reading.Reference, right - column - gap, row);
    }
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &row);
}

// Declared ahead because OnInitDialog calls it for the first real layout.
INT_PTR OnSize(HWND dialog, LPARAM lParam);

INT_PTR OnInitDialog(HWND dialog) {
    State = WeeklyPortionState{};
    State.Readings = BookPortionReadings();
    State.Index = BookVerseIndex();
    // With no calendar port, a fixed fallback date is used.
    const LocalDate today = Ports.Calendar ? Ports.Calendar->Today() : LocalDate{2000, 1, 1};
    State.Today = FixedFromCivil(CivilDate{today.Year, today.Month, today.Day});
    State.Schedule = StoredPortionSchedule();
    State.Custom = StoredHaftarahCustom();
    // WM_GETFONT gives the dialog's font, which is used for the civil dates and never deleted
    // here.
    State.DialogFont = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    State.LastList = IDC_PORTION_SABBATHS;
    HDC dc = GetDC(dialog);
    State.RowFont = CreateLetterFont(dc, UnicodeHebrewFace(dc), ScreenPixels(kRowPixels), FW_DONTCARE, kUnicodeBase);
    TEXTMETRICW metrics{};
    {
        const SelectedObject font(dc, State.RowFont);
        GetTextMetricsW(dc, &metrics);
    }
    // Row height is the Hebrew font's height plus 4 scaled pixels, and both lists get the same
    // height.
    State.RowHeight = metrics.tmHeight + ScreenPixels(4);
    for (HWND list : {SabbathList(dialog), ReadingList(dialog)})
        SendMessageW(list, LB_SETITEMHEIGHT, 0, State.RowHeight);
    CheckChoices(dialog);
    FillSabbaths(dialog);
    // Has to follow FillSabbaths, because it measures the Sabbaths just built, and it uses the dc
    // before that dc is released.
    State.DateColumn = WidestHebrewDate(dc);
    ReleaseDC(dialog, dc);
    // The first layout came before the rows' height was known.
    RECT client{};
    GetClientRect(dialog, &client);
    // Packs the client size the way WM_SIZE does, so OnSize can lay out the controls now that
    // RowHeight is set.
    OnSize(dialog, MAKELPARAM(client.right, client.bottom));
    SetFocus(SabbathList(dialog));
    // FALSE keeps the focus that SetFocus just gave the Sabbath list.
    return FALSE;   // the focus is set
}

// The lists take the width; the readings as many rows as a Sabbath has (or
// half the room), the Sabbaths the height left over; the choices and buttons
// keep to the bottom, the buttons to the right.
INT_PTR OnSize(HWND dialog, LPARAM lParam) {
    // The first layout waits for the rows' height (made on opening).
    if (State.RowHeight == 0) return FALSE;
    // Before the dialog is shown, nothing is drawn as it moves.
    const BOOL repaint = (GetWindowLongW(dialog, GWL_STYLE) & WS_VISIBLE) != 0;
    const int width = LOWORD(lParam);
    const int height = HIWORD(lParam);
    RECT margin{7, 4, 0, 0};
    // Mapped as two lengths: left, 7 dialog units across, is the outer margin on every side; top,
    // 4 units down, is the spacing between controls.
    MapDialogRect(dialog, &margin);
    // Gives a control's current outer size; only the two lists are resized, the other controls
    // just move.
    auto sizeOf = [&](int id) {
        RECT box{};
        GetWindowRect(GetDlgItem(dialog, id), &box);
        return SIZE{box.right - box.left, box.bottom - box.top};
    };
    const SIZE button = sizeOf(IDOK);
    // The row of buttons and options sits one margin above the bottom edge.
    const int bottomTop = height - int(margin.left) - button.cy;
    int left = margin.left;
    // The option buttons run left to right, centred on the button row's height.
    for (int id : {IDC_PORTION_DIASPORA, IDC_PORTION_ISRAEL, IDC_PORTION_ASHKENAZI, IDC_PORTION_SEPHARDI}) {
        const SIZE size = sizeOf(id);
        MoveWindow(GetDlgItem(dialog, id), left, bottomTop + (button.cy - size.cy) / 2, size.cx, size.cy, repaint);
        left += size.cx + margin.top;
    }
    // Close sits at the right margin, and OK sits one spacing to its left.
    const int closeLeft = width - margin.left - button.cx;
    MoveWindow(GetDlgItem(dialog, IDCANCEL), closeLeft, bottomTop, button.cx, button.cy, repaint);
    MoveWindow(GetDlgItem(dialog, IDOK), closeLeft - margin.top - button.cx, bottomTop, button.cx, button.cy, repaint);
    const int listWidth = std::max(0, width - 2 * int(margin.left));
    RECT inside{};
    GetClientRect(ReadingList(dialog), &inside);
    // The border thickness is added so that nine full rows fit inside the list.
    const int frame = sizeOf(IDC_PORTION_READINGS).cy - (inside.bottom - inside.top);   // its borders
    // Taken away from the bottom row's top: the top margin, the margin above the bottom row and
    // the spacing between the lists.
    const int listsHeight = std::max(0, bottomTop - 2 * int(margin.left) - int(margin.top));
    // Example: RowHeight 26 and frame 4 give 238; with 400 pixels of room the cap min(238, 200)
    // gives 200.
    const int readingsHeight = std::min<int>(kReadingRows * State.RowHeight + frame, listsHeight / 2);
    const int readingsTop = bottomTop - int(margin.left) - readingsHeight;
    MoveWindow(ReadingList(dialog), margin.left, readingsTop, listWidth, readingsHeight, repaint);
    // The Sabbaths list runs from the top margin down to one spacing above the readings.
    MoveWindow(SabbathList(dialog), margin.left, margin.left, listWidth,
               std::max(0, readingsTop - int(margin.top) - int(margin.left)), repaint);
    return FALSE;
}

// Enter and a double click go from the list last used: a Sabbath goes to its
// whole portion, a reading to its verses. A festival's Sabbath goes nowhere.
void OnGoTo(HWND dialog) {
    const int sabbath = SelectedSabbath(dialog);
    // A reading is used only when the readings list was the last used and has a valid selection;
    // otherwise the Sabbath decides.
    if (State.LastList == IDC_PORTION_READINGS) {
        const LRESULT reading = SendMessageW(ReadingList(dialog), LB_GETCURSEL, 0, 0);
        if (reading != LB_ERR && size_t(reading) < State.Rows.size()) {
            State.Chosen = State.Rows[size_t(reading)].Span;
            EndDialog(dialog, IDOK);
            return;
        }
    }
    if (sabbath >= 0 && State.Sabbaths[size_t(sabbath)].ReadsPortion) {
        State.Chosen = State.Sabbaths[size_t(sabbath)].Whole;
        EndDialog(dialog, IDOK);
        return;
    }
    // Nothing to go to: a beep, and the dialog stays open.
    MessageBeep(MB_OK);
}

void OnScheduleChosen(HWND dialog, PortionSchedule schedule) {
    // A click on the option already chosen does nothing; a new choice is stored, then the lists
    // are rebuilt.
    if (schedule == State.Schedule) return;
    State.Schedule = schedule;
    StorePortionSchedule(schedule);
    FillSabbaths(dialog);
}

void OnCustomChosen(HWND dialog, HaftarahCustom custom) {
    if (custom == State.Custom) return;
    State.Custom = custom;
    StoreHaftarahCustom(custom);
    // The custom changes only the readings, so the Sabbaths are not rebuilt.
    FillReadings(dialog);
}

void OnListNotice(HWND dialog, int id, int notice) {
    // Focus alone records the list that Enter will act on.
    if (notice == LBN_SETFOCUS) State.LastList = id;
    if (notice == LBN_SELCHANGE && id == IDC_PORTION_SABBATHS) FillReadings(dialog);
    if (notice == LBN_DBLCLK) {
        // Set here as well, so the list that was double-clicked is the one that decides.
        State.LastList = id;
        OnGoTo(dialog);
    }
}

INT_PTR OnCommand(HWND dialog, WPARAM wParam) {
    const int id = LOWORD(wParam);
    switch (id) {
        case IDOK:                  OnGoTo(dialog); return TRUE;
        case IDCANCEL:              EndDialog(dialog, IDCANCEL); return TRUE;
        case IDC_PORTION_DIASPORA:  OnScheduleChosen(dialog, PortionSchedule::Diaspora); return TRUE;
        case IDC_PORTION_ISRAEL:    OnScheduleChosen(dialog, PortionSchedule::Israel); return TRUE;
        case IDC_PORTION_ASHKENAZI: OnCustomChosen(dialog, HaftarahCustom::Ashkenazi); return TRUE;
        case IDC_PORTION_SEPHARDI:  OnCustomChosen(dialog, HaftarahCustom::Sephardi); return TRUE;
        case IDC_PORTION_SABBATHS:
        // The list's notification code comes in the high word.
        case IDC_PORTION_READINGS:  OnListNotice(dialog, id, HIWORD(wParam)); return TRUE;
    }
    return FALSE;
}

INT_PTR OnDrawItem(const DRAWITEMSTRUCT* item) {
    // FALSE for any other control leaves its drawing to the system.
    if (item->CtlID != IDC_PORTION_SABBATHS && item->CtlID != IDC_PORTION_READINGS) return FALSE;
    DrawRow(*item);
    return TRUE;
}

INT_PTR OnDestroy() {
    // Only RowFont is freed; DialogFont belongs to the dialog.
    DeleteDialogObject(&State.RowFont);
    return FALSE;
}

INT_PTR CALLBACK WeeklyPortionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: return OnInitDialog(dialog);
        case WM_SIZE:       return OnSize(dialog, lParam);
        case WM_COMMAND:    return OnCommand(dialog, wParam);
        case WM_DRAWITEM:   return OnDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        case WM_DESTROY:    return OnDestroy();
    }
    return FALSE;
}

}  // namespace

void ShowWeeklyPortionDialog(HWND owner) {
    // With either data source missing, a beep and no dialog.
    if (!BookPortionReadings() || !BookVerseIndex()) {
        MessageBeep(MB_OK);
        return;
    }
    // State.Chosen is read after the dialog has been destroyed; it is still valid because State is
    // file-scope.
    if (RunDialog(IDD_WEEKLY_PORTION, owner, WeeklyPortionDialogProc, nullptr) == IDOK)
        GoToVerse(owner, *BookVerseIndex(), State.Chosen);
}
