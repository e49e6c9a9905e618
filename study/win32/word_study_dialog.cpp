/*
 * Shows the modal Word Study dialog for a word of the article. ShowWordStudy loads the article's
 * words, picks the word and builds a StudyRequest with StudyWord, then runs the dialog with a
 * pointer to that request. The dialog procedure keeps the request and its fonts in the file-level
 * State. The owner-drawn panel is painted by StudyPicture, and PlaceBesideWord runs the same
 * routine without drawing to measure how tall the dialog must be. A timer builds the lemma index
 * once the dialog shows. Find All Forms ends the dialog with IDOK after setting State.FindForms,
 * and ShowWordStudy then opens Find All with a lemma query.
 */
#include "study/win32/word_study_dialog.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/utf8_text.h"
#include "platform/win32/dialog.h"
#include "platform/win32/selected_object.h"
#include "platform/win32/wide_text.h"
#include "resources/resource_ids.h"
#include "settings/app_settings.h"
#include "store/shown_marks.h"
#include "study/lemma_index.h"
#include "study/word_study.h"
#include "verses/verse_quote.h"
#include "verses/verse_selection.h"
#include "verses/win32/find_all_dialog.h"
#include "view/article_marks.h"
#include "view/article_view.h"
#include "view/display_font.h"
#include "view/letter_codes.h"
#include "view/win32/gdi_text_device.h"
#include "view/win32/letter_font.h"
#include "view/win32/palette_brush.h"
#include "view/win32/shaped_hebrew.h"

namespace {

constexpr int32_t kGap = 8;          // pixels between pieces, at 96 DPI
constexpr int32_t kWordPixels = 28;  // the studied word's letters, at 96 DPI
// Also at 96 DPI; each of these is scaled by ScreenPixels before use.
constexpr int32_t kRowPixels = 20;   // a morpheme's and a headword's letters
// Once the study is shown, the lemma index is built while the reader reads,
// so that Find All Forms lists at once: a timer's message comes after the
// first paint.
constexpr UINT_PTR kIndexTimer = 1;
constexpr UINT kIndexDelayMs = 50;

// Owned by ShowWordStudy and alive across RunDialog, so State.Request stays valid while the dialog
// runs, and the study stays readable after it ends.
struct StudyRequest {
    WordStudy Study;
    RECT Word;   // where the word is on the screen
};

// One dialog at a time.
struct WordStudyState {
    // Not owned; valid only while the dialog runs.
    const StudyRequest* Request;
    // WordFont and RowFont are created in OnInitDialog and deleted in OnDestroy.
    HFONT WordFont;
    HFONT RowFont;
    HFONT DialogFont;   // the dialog's; not owned
    // Set only by the Find All Forms button and read by ShowWordStudy after the dialog ends;
    // OnInitDialog clears it.
    bool FindForms;
};
// Shared by all the handlers and reset at WM_INITDIALOG.
WordStudyState State{};

HWND PanelOf(HWND dialog) { return GetDlgItem(dialog, IDC_STUDY_PANEL); }

// Latin lines wrapped in [left, right) from y; returns the height taken.
int32_t LatinLines(HDC dc, const std::u16string& text, int32_t left, int32_t right, int32_t y, bool draw) {
    // Empty text takes no height, so a missing field leaves no blank line.
    if (text.empty()) return 0;
    // The width is kept at least one pixel so DT_CALCRECT has room to wrap into. The bottom starts
    // at y, so the measured rectangle's height is the wrapped height.
    RECT box{left, y, std::max(left + 1, right), y};
    DrawTextW(dc, AsWide(text.c_str()), int(text.size()), &box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_LEFT);
    if (draw) {
        // The right edge is set back because DT_CALCRECT can narrow it to the widest line. Drawing
        // at the full width keeps the same line breaks.
        box.right = std::max(left + 1, right);
        DrawTextW(dc, AsWide(text.c_str()), int(text.size()), &box, DT_WORDBREAK | DT_NOPREFIX | DT_LEFT);
    }
    return box.bottom - box.top;
}

// A morpheme's row: its text and headword (or particle) against the right
// edge, the number, transliteration and pronunciation, the parsing, the
// dictionary's text below. Returns the height taken.
int32_t MorphemeRow(HDC dc, const MorphemeStudy& row, const RECT& box, int32_t y, bool draw) {
    GdiTextDevice device(dc);
    const int32_t gap = ScreenPixels(kGap);
    int32_t height = 0;
    {
        const SelectedObject font(dc, State.RowFont);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        // Measuring needs the line's height alone.
        int32_t right = box.right;
        // The morpheme's text sits at the right edge, with three gaps between it and the headword.
        if (draw) right -= DrawHebrewFromRight(device, row.Text, right, y) + 3 * gap;
        std::u16string head;
        // A prefix particle shows its letter and name, e.g. 'b' gives "ב preposition"; otherwise
        // the headword shows when an entry was found, and nothing shows when none was.
        if (row.Prefix) head = PrefixParticleName(row.Prefix);
        else if (row.Entry) head = Utf16OfUtf8(row.Entry->Headword);
        if (!row.Prefix && draw) DrawHebrewFromRight(device, head, right, y);
        if (row.Prefix && draw) {
            // "ב preposition": the letter, and the Latin name left of it.
            right -= DrawHebrewFromRight(device, head.substr(0, 1), right, y) + gap;
            const SelectedObject latin(dc, State.DialogFont);
            // The name's box runs from the left edge up to the letter and is right-aligned, so the
            // name ends just left of the letter.
            RECT name{box.left, y, right, y + metrics.tmHeight};
            const std::u16string words = head.substr(2);
            DrawTextW(dc, AsWide(words.c_str()), int(words.size()), &name, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        // The first line is the row font's height plus 2 pixels, whether or not it is drawn, so
        // measuring and drawing agree.
        height += metrics.tmHeight + 2;
    }
    const SelectedObject latin(dc, State.DialogFont);
    std::u16string line;
    // e.g. "H1254" followed by the transliteration and the pronunciation, three spaces apart. A
    // prefix particle gets no number line.
    if (row.Number && !row.Prefix) {
        const std::string number = "H" + std::to_string(row.Number);
        line = Utf16OfUtf8(number);
        if (row.Entry) line += u"   " + Utf16OfUtf8(row.Entry->Transliteration) + u"   " + Utf16OfUtf8(row.Entry->Pronunciation);
        height += LatinLines(dc, line, box.left, box.right, y + height, draw);
    }
    // Always drawn: the parsing, then the code with its language letter in brackets.
    height += LatinLines(dc, Utf16OfUtf8(row.Parsing + " (" + row.Code + ")"), box.left, box.right, y + height, draw);
    if (row.Entry && !row.Prefix) {
        // The derivation, when there is one, goes before the explanation, with a space between
        // them.
        const std::string meaning = row.Entry->Derivation.empty() ? row.Entry->Explanation
                                                                  : row.Entry->Derivation + " " + row.Entry->Explanation;
        height += LatinLines(dc, Utf16OfUtf8(meaning), box.left, box.right, y + height, draw);
        if (!row.Entry->Renderings.empty())
            height += LatinLines(dc, u"KJV: " + Utf16OfUtf8(row.Entry->Renderings), box.left, box.right, y + height, draw);
    }
    return height;
}

// A one-pixel line in the 3D shadow colour across the box.
void Separator(HDC dc, const RECT& box, int32_t y) {
    RECT line{box.left, y, box.right, y + 1};
    FillRect(dc, &line, GetSysColorBrush(COLOR_3DSHADOW));
}

// The whole study from the top of box; returns its height.
int32_t StudyPicture(HDC dc, const RECT& box, bool draw) {
    // Drawing and measuring take the same path, so the height PlaceBesideWord measures matches
    // what is painted.
    const WordStudy& study = State.Request->Study;
    GdiTextDevice device(dc);
    const int32_t gap = ScreenPixels(kGap);
    int32_t y = box.top;
    {
        const SelectedObject font(dc, State.WordFont);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        int32_t right = box.right;
        if (draw) right -= DrawHebrewFromRight(device, study.Shown, right, y) + 3 * gap;
        const SelectedObject rowFont(dc, State.RowFont);
        TEXTMETRICW rowMetrics{};
        GetTextMetricsW(dc, &rowMetrics);
        // The reference in the row font is moved down by the difference of the two ascents:
        // ascents of 26 and 18 move it 8 pixels, so the two texts share a baseline.
        if (draw) DrawHebrewFromRight(device, study.Reference, right, y + metrics.tmAscent - rowMetrics.tmAscent);
        y += metrics.tmHeight + gap;
    }
    // Each row gets a separator above it and half a gap above and below its content.
    auto rows = [&](const std::vector<MorphemeStudy>& morphemes) {
        for (const MorphemeStudy& row : morphemes) {
            if (draw) Separator(dc, box, y);
            y += gap / 2;
            y += MorphemeRow(dc, row, box, y, draw) + gap / 2;
        }
    };
    rows(study.Morphemes);
    // The qere section is a separator, a full gap and the label "קרי" in the row font, then the
    // qere's own rows.
    if (!study.Qere.empty()) {
        if (draw) Separator(dc, box, y);
        y += gap;
        const SelectedObject font(dc, State.RowFont);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        if (draw) DrawHebrewFromRight(device, u"\u05e7\u05e8\u05d9", box.right, y);
        y += metrics.tmHeight;
        rows(study.Qere);
    }
    return y - box.top;
}

void DrawPanel(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    RECT box = item.rcItem;
    FillRect(dc, &box, PaletteBrush(PaletteRole::Page));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, PaletteColour(PaletteRole::Text));
    // Half a gap in from each side. PlaceBesideWord measures at the panel's width less one whole
    // gap to match.
    const int32_t inset = ScreenPixels(kGap) / 2;
    InflateRect(&box, -inset, -inset);
    // Clipping keeps a study taller than the panel from spilling out. SaveDC and RestoreDC undo
    // the clip.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom);
    StudyPicture(dc, box, true);
    RestoreDC(dc, saved);
}

// The dialog as tall as the study needs (within the screen), beside the word:
// below its line where there is room, else above it.
void PlaceBesideWord(HWND dialog) {
    RECT window{}, panel{};
    GetWindowRect(dialog, &window);
    GetWindowRect(PanelOf(dialog), &panel);
    // The measuring routine selects State's fonts itself, so this needs OnInitDialog to have
    // created them first.
    HDC dc = GetDC(dialog);
    RECT box{0, 0, panel.right - panel.left - ScreenPixels(kGap), 0};
    const int32_t needed = StudyPicture(dc, box, false) + ScreenPixels(kGap);
    ReleaseDC(dialog, dc);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&State.Request->Word, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const int width = window.right - window.left;
    // The window grows by what the panel lacks and never shrinks: a panel 200 tall with 260 needed
    // adds 60 pixels. It is capped at the work area's height.
    const int height = std::min<int>(work.bottom - work.top,
                                     window.bottom - window.top + std::max<int>(0, needed - (panel.bottom - panel.top)));
    const RECT& word = State.Request->Word;
    int top = word.bottom + ScreenPixels(kGap);
    // Below the word's line by default; if that runs past the work area, the dialog goes wholly
    // above it.
    if (top + height > work.bottom) top = word.top - ScreenPixels(kGap) - height;
    // Clamped into the work area; when the dialog is as tall as the area, it starts at the area's
    // top.
    top = std::clamp<int>(top, work.top, std::max<int>(work.top, work.bottom - height));
    // Centred on the word across, then clamped into the work area the same way.
    int left = (word.left + word.right) / 2 - width / 2;
    left = std::clamp<int>(left, work.left, std::max<int>(work.left, work.right - width));
    SetWindowPos(dialog, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR OnInitDialog(HWND dialog, LPARAM lParam) {
    // Clears the fields left by any earlier dialog, FindForms among them.
    State = WordStudyState{};
    State.Request = DialogRequest<const StudyRequest>(lParam);
    State.DialogFont = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    HDC dc = GetDC(dialog);
    const char16_t* face = UnicodeHebrewFace(dc);
    State.WordFont = CreateLetterFont(dc, face, ScreenPixels(kWordPixels), FW_DONTCARE, kUnicodeBase);
    State.RowFont = CreateLetterFont(dc, face, ScreenPixels(kRowPixels), FW_DONTCARE, kUnicodeBase);
    ReleaseDC(dialog, dc);
    // Without a lemma number there is nothing to find, so the button is disabled and no index is
    // built.
    const bool hasLemma = StudiedLemma(State.Request->Study) != 0;
    EnableWindow(GetDlgItem(dialog, IDC_STUDY_FIND_FORMS), hasLemma);
    PlaceBesideWord(dialog);
    if (hasLemma) SetTimer(dialog, kIndexTimer, kIndexDelayMs, nullptr);
    return TRUE;
}

INT_PTR OnTimer(HWND dialog, WPARAM id) {
    if (id != kIndexTimer) return FALSE;
    // Killed first so the index is built only once per dialog.
    KillTimer(dialog, kIndexTimer);
    BookText text;
    // Called for its effect; its return is not kept here.
    if (LoadBookText(&text)) BookLemmaIndex(text);
    return TRUE;
}

// The panel takes the room above the buttons; the buttons keep to the bottom,
// Close to the right.
INT_PTR OnSize(HWND dialog, LPARAM lParam) {
    const int width = LOWORD(lParam);
    const int height = HIWORD(lParam);
    // 7 dialog units of margin, mapped to pixels for this dialog's font.
    RECT margin{7, 7, 0, 0};
    MapDialogRect(dialog, &margin);
    RECT button{};
    GetWindowRect(GetDlgItem(dialog, IDCANCEL), &button);
    // The Close button's current size sets the height of every button.
    const int buttonHeight = button.bottom - button.top;
    const int buttonTop = height - int(margin.top) - buttonHeight;
    int left = margin.left;
    // Find All Forms and Copy keep their widths and are laid from the left, half a margin apart.
    for (int id : {IDC_STUDY_FIND_FORMS, IDC_STUDY_COPY}) {
        HWND control = GetDlgItem(dialog, id);
        RECT box{};
        GetWindowRect(control, &box);
        MoveWindow(control, left, buttonTop, box.right - box.left, buttonHeight, TRUE);
        left += box.right - box.left + margin.left / 2;
    }
    const int closeWidth = button.right - button.left;
    MoveWindow(GetDlgItem(dialog, IDCANCEL), width - margin.left - closeWidth, buttonTop, closeWidth, buttonHeight, TRUE);
    // The panel fills the space between the margins above the button row; sizes are kept at zero
    // or more on a tiny window.
    MoveWindow(PanelOf(dialog), margin.left, margin.top, std::max<int>(0, width - 2 * margin.left),
               std::max<int>(0, buttonTop - 2 * margin.top), TRUE);
    // Repaints at the new size; no erase is needed since DrawPanel fills the whole item.
    InvalidateRect(PanelOf(dialog), nullptr, FALSE);
    return FALSE;
}

INT_PTR OnCommand(HWND dialog, WPARAM wParam) {
    switch (LOWORD(wParam)) {
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        // Copy leaves the dialog open.
        case IDC_STUDY_COPY: PutClipboardText(StudyText(State.Request->Study)); return TRUE;
        case IDC_STUDY_FIND_FORMS:
            State.FindForms = true;
            EndDialog(dialog, IDOK);
            return TRUE;
    }
    return FALSE;
}

INT_PTR OnDrawItem(const DRAWITEMSTRUCT* item) {
    if (item->CtlID != IDC_STUDY_PANEL) return FALSE;
    DrawPanel(*item);
    return TRUE;
}

INT_PTR OnDestroy() {
    // DialogFont belongs to the dialog and is not deleted here.
    DeleteDialogObject(&State.WordFont);
    DeleteDialogObject(&State.RowFont);
    return FALSE;
}

INT_PTR CALLBACK WordStudyDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: return OnInitDialog(dialog, lParam);
        case WM_SIZE:       return OnSize(dialog, lParam);
        case WM_COMMAND:    return OnCommand(dialog, wParam);
        case WM_DRAWITEM:   return OnDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        case WM_TIMER:      return OnTimer(dialog, wParam);
        case WM_DESTROY:    return OnDestroy();
    }
    return FALSE;
}

// The word at the point, or the first of the verse Copy Verse takes.
const PlacedWord* ChosenWord(const VerseIndex& index, const ArticleWords& words, int x, int y) {
    ArticleView* view = AppSettings.View;
    // With x < 0 there is no point, so the first word whose verse is at or after the first verse
    // Copy Verse takes is used instead.
    if (x >= 0) return WordAt(words, ByteAtPoint(view, x, y));
    VerseSpan span{};
    if (!VersesToCopy(index, view, &span)) return nullptr;
    for (const PlacedWord& word : words.Words)
        if (word.Verse >= span.FirstVerse) return &word;
    return nullptr;
}

// Where the word's bytes are drawn, roughly: its line across the view.
RECT WordOnScreen(HWND window, int x, int y) {
    const ArticleView* view = AppSettings.View;
    // Without a point, the middle of the view across and its top are used.
    POINT at{x >= 0 ? x : view->Left + view->Width / 2, y >= 0 ? y : view->Top};
    ClientToScreen(window, &at);
    const int32_t line = ScreenPixels(kWordPixels);
    // A box of two word heights across and one and a half down around the point: 56 by 42 pixels
    // at 96 DPI. It picks the monitor and the side to place the dialog on.
    return RECT{at.x - line, at.y - line / 2, at.x + line, at.y + line};
}

}  // namespace

void ShowWordStudy(HWND window, int x, int y) {
    ArticleView* view = AppSettings.View;
    // No view text or no verse index ends quietly, without a beep.
    const VerseIndex* index = view && view->Text ? BookVerseIndex() : nullptr;
    if (!index) return;
    const uint16_t article = AppSettings.Lesson;
    // A TextSize of 0 falls back to kArticleOffsetLimit.
    const uint32_t size = view->TextSize ? view->TextSize : kArticleOffsetLimit;
    ArticleWords words;
    // A failure to load the words or to build the study beeps, while no word at the point ends
    // quietly.
    if (!LoadArticleWords(article, view->Text, size, &words)) {
        MessageBeep(MB_OK);
        return;
    }
    const PlacedWord* word = ChosenWord(*index, words, x, y);
    if (!word) return;
    auto request = std::make_unique<StudyRequest>();
    if (!StudyWord(*index, article, view->Text, words, *word, ShownMarks(view), view->MarksLevel, &request->Study)) {
        MessageBeep(MB_OK);
        return;
    }
    request->Word = WordOnScreen(window, x, y);
    // Anything but Find All Forms ends here. The request is still alive, so its study can give the
    // lemma afterwards.
    if (RunDialog(IDD_WORD_STUDY, window, WordStudyDialogProc, request.get()) != IDOK || !State.FindForms) return;
    const std::string number = std::to_string(StudiedLemma(request->Study));
    FindAllOptions options;
    options.Query = RunLemmaQuery;
    // The field holds display order: the number, then the '=' before it in reading.
    options.FieldText = std::wstring(number.begin(), number.end()) + L"=";
    ShowFindAllDialog(window, options);
}
