/*
 * Works out how many of the Hebrew marks the screen shows and loads an article's marks records to
 * match. MarksTheFontDraws asks the text device whether a face draws the point, accent and
 * extraordinary-dot sets. MarksTheViewFontDraws remembers that answer for one face and base, and
 * ShownMarksLevel caps the menu setting by it. AttachShownMarks uses that level to give the view
 * marks or none before layout. ShowMarksAsSet repeats the attach and the layout after a setting or
 * font change, keeping the top line in place; the toggles only change and store the setting.
 */
#include "store/shown_marks.h"

#include <string>
#include <vector>

#include "platform/allocation.h"
#include "platform/ports.h"
#include "settings/app_settings.h"
#include "settings/settings_persistence.h"
#include "store/record_loader.h"
#include "view/article_marks.h"
#include "view/letter_codes.h"
#include "view/line_runs.h"
#include "view/mark_codes.h"
#include "view/text_device.h"

namespace {

// The signs a face must have to show points, then accents, then the rare
// upper and lower dots.
std::u16string PointCharacters() {
    std::u16string points;
    // Inclusive range, then five further signs appended one by one; the face must draw every unit
    // of the string for points to be shown.
    for (char16_t c = 0x05B0; c <= 0x05BC; ++c) points += c;
    points += u"\u05BE\u05BF\u05C1\u05C2\u05C3";
    return points;
}
std::u16string AccentCharacters() {
    std::u16string accents;
    for (char16_t c = 0x0591; c <= 0x05AE; ++c)
        if (c != 0x05A2) accents += c;   // unused, and missing from many faces
    accents += u"\u05BD\u05C0\u05C6";
    return accents;
}
// Checked on their own, so a face lacking them only gains kOmitExtraordinaryDots instead of losing
// points.
constexpr char16_t kExtraordinaryDots[] = u"\u05C4\u05C5";

// A single-entry cache: switching back and forth between two faces reruns the glyph check on every
// switch.
struct RememberedLimit {
    std::u16string Face;
    int32_t Base = -1;
    uint32_t Limit = 0;
};
RememberedLimit Remembered;

}  // namespace

uint32_t MarksTheFontDraws(TextDevice& device, const FontSpec& font) {
    // A base of 0 is taken as the Unicode base.
    const int32_t base = font.FontAsciiBase == 0 ? kUnicodeBase : font.FontAsciiBase;
    if (base == kWindows1255Base) {
        std::u16string points;
        // Each point is translated to its code page unit, with one point left out of the check;
        // the result never includes accents and always adds kOmitExtraordinaryDots.
        for (char16_t c : PointCharacters())
            if (c != 0x05C3) points += Windows1255Unit(c);
        return device.DrawsCharacters(font.FontName, base, points.data(), int32_t(points.size()))
                   ? kShowPoints | kOmitExtraordinaryDots | kWindows1255Positions
                   : kShowLetters;
    }
    if (base != kUnicodeBase) return kShowLetters;
    const std::u16string points = PointCharacters();
    // Without every point the accents are not even tested.
    if (!device.DrawsCharacters(font.FontName, base, points.data(), int32_t(points.size()))) return kShowLetters;
    const std::u16string accents = AccentCharacters();
    uint32_t limit = device.DrawsCharacters(font.FontName, base, accents.data(), int32_t(accents.size()))
                         ? kShowPointsAndAccents
                         : kShowPoints;
    // Added to either level, points or points and accents.
    if (!device.DrawsCharacters(font.FontName, base, kExtraordinaryDots, 2)) limit |= kOmitExtraordinaryDots;
    return limit;
}

uint32_t MarksTheViewFontDraws(const ArticleView* view) {
    // Nothing is remembered for a view without a device.
    if (!view || !view->Dc) return kShowLetters;
    const std::u16string face = view->Font.FontName;
    if (face != Remembered.Face || view->Font.FontAsciiBase != Remembered.Base) {
        Remembered.Face = face;
        Remembered.Base = view->Font.FontAsciiBase;
        Remembered.Limit = MarksTheFontDraws(*view->Dc, view->Font);
    }
    return Remembered.Limit;
}

uint32_t ShownMarksLevel(const ArticleView* view) {
    if (AppSettings.Marks == kShowLetters) return kShowLetters;
    const uint32_t limit = MarksTheViewFontDraws(view);
    // The lower of setting and font wins, so the level values must rise from letters to points to
    // accents. Example: setting kShowPointsAndAccents, font kShowPoints | kOmitExtraordinaryDots
    // gives kShowPoints | kOmitExtraordinaryDots.
    const uint32_t drawn = limit & kMarksShownMask;
    const uint32_t level = AppSettings.Marks < drawn ? AppSettings.Marks : drawn;
    // Flags outside the mask are carried only when something is shown.
    return level == kShowLetters ? kShowLetters : level | (limit & ~kMarksShownMask);
}

void ToggleVowelPoints() {
    // From points or accents alike this goes straight to letters.
    AppSettings.Marks = AppSettings.Marks == kShowLetters ? kShowPoints : kShowLetters;
    StoreMarks();
}

void ToggleAccents() {
    // From letters this turns accents and points on together.
    AppSettings.Marks = AppSettings.Marks == kShowPointsAndAccents ? kShowPoints : kShowPointsAndAccents;
    StoreMarks();
}

ArticleMarks* LoadArticleMarks(uint16_t number, const uint8_t* text, uint32_t size) {
    // Article 0, a number past kArticleCount, or no text gives no marks.
    if (number == 0 || number > kArticleCount || !text) return nullptr;
    std::vector<uint8_t> entries;
    for (int part = 0; part < kMaxMarksParts; ++part) {
        int32_t status = 0;
        uint32_t length = 0;
        // LoadRecord takes record numbers, so the identifier is reduced by kRecordIdBase.
        const int record = kMarksRecordBase + kMarksPartStride * part + number - kRecordIdBase;
        uint8_t* bytes = LoadRecord(record, &status, &length);
        if (!bytes) {
            // The first part is required; a later part missing with kStatusNoRecord ends the list,
            // and any other failure drops everything.
            if (part == 0 || status != kStatusNoRecord) return nullptr;
            break;
        }
        // Only length bytes are taken, leaving out the terminators after the data.
        entries.insert(entries.end(), bytes, bytes + length);
        PlainFree(bytes);
    }
    auto* marks = new ArticleMarks;
    if (!IndexArticleMarks(marks, text, size, std::move(entries))) {
        delete marks;
        return nullptr;
    }
    return marks;
}

void AttachShownMarks(ArticleView* view, uint16_t number, const uint8_t* text, uint32_t size) {
    if (!view) return;
    const uint32_t level = ShownMarksLevel(view);
    if (level == kShowLetters) {
        AttachArticleMarks(view, nullptr, 0);
        return;
    }
    // The same article again keeps the marks it has.
    if (view->Marks && view->Marks->Text == text) {
        view->MarksLevel = level;
        return;
    }
    // A null result from LoadArticleMarks is attached as well, leaving the view without marks.
    AttachArticleMarks(view, LoadArticleMarks(number, text, size), level);
}

namespace {

// A byte of the first line shown (its reading start, the last byte of a
// right-to-left line), which a new layout shows at the top again; none when
// the page starts at the article's start.
int32_t TopLineByte(const ArticleView* view) {
    if (!view->Lines || view->TopLine == 0) return -1;
    int32_t displayLine = 0;
    // The lines end at Format 0. Display lines are summed until they pass TopLine; for lines of 2
    // and 3 display lines and TopLine 3, the sum reaches 5 on the second line, which is returned.
    for (const ArticleLine* line = view->Lines; line->Format != 0; ++line) {
        displayLine += DisplayLinesOf(*line);
        if (displayLine > view->TopLine) {
            const LineSpan span = LineSpanOf(view->Text, *line);
            // An empty span gives its first byte.
            return span.End > span.First ? span.End - 1 : span.First;
        }
    }
    return -1;
}

}  // namespace

void ShowMarksAsSet(void* window) {
    ArticleView* view = AppSettings.View;
    if (!view || !view->Text) return;
    // Taken before the attach and the layout, which replace the lines it is found in.
    const int32_t topByte = TopLineByte(view);
    // A TextSize of 0 falls back to kArticleOffsetLimit as the readable size.
    AttachShownMarks(view, AppSettings.Lesson, view->Text, view->TextSize ? view->TextSize : kArticleOffsetLimit);
    // The scroll happens only when layout finished and the page was not at the article's start.
    if (LayoutArticle(view, view->Text, kKeepPrevious) == kLayoutDone && topByte >= 0)
        ScrollToOffset(view, uint16_t(topByte));
    if (Ports.Shell) {
        Ports.Shell->RepaintMain(window, kRepaintAll);
        Ports.Shell->UpdateScrollBar(window);
    }
}
