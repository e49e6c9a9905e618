/*
 * Implements the fake device's calls on plain public fields. Widths and metrics come from the
 * replaceable CharWidth and FontMetrics functions, applied to whichever font is selected. Fonts
 * are owned by the Fonts vector and handed out as their own addresses. Each drawing call appends a
 * record that ClearRecording later empties. The constructor only sets the defaults and selects the
 * built-in default font, so a test may swap either function or fill InstalledFaces afterwards.
 */
#include "tests/fakes/fake_text_device.h"

#include <cstdlib>

#include "view/letter_codes.h"

FakeTextDevice::FakeTextDevice() : defaultFont_{u"System", 0, 400} {
    // A space is 4 units and every other character 8, for any font, so "ab c" measures 28.
    CharWidth = [](char16_t unit, const FakeFont&) { return unit == u' ' ? 4 : 8; };
    FontMetrics = [](const FakeFont& font) {
        // An em of -12 gives height 16, the same as the default font's 16 for em 0, and the max
        // width is 10 for every font under this default.
        return TextMetrics{font.EmHeight == 0 ? 16 : std::abs(font.EmHeight) + 4, 10};
    };
    // Selecting the default font here means Width and Metrics have a font to dereference before
    // any SelectFont call.
    Selected = &defaultFont_;
}

// Only drawing records and the measure count are reset; fonts made, the selection and the colours
// stay, so a test can redraw without remaking fonts.
void FakeTextDevice::ClearRecording() {
    Runs.clear();
    WhiteFills.clear();
    BlackRectangles.clear();
    LatinLines.clear();
    Glyphs.clear();
    Frames.clear();
    SolidFills.clear();
    MeasureCalls = 0;
}

// Measures in the selected font, so a CharWidth that varies by font sees whichever font was last
// selected.
int32_t FakeTextDevice::Width(char16_t unit) const { return CharWidth(unit, *Selected); }

int32_t FakeTextDevice::WidthOf(const std::u16string& text) const {
    int32_t width = 0;
    for (char16_t unit : text) width += Width(unit);
    return width;
}

FontHandle FakeTextDevice::MakeFont(const char16_t* faceName, int32_t height, int32_t weight) {
    // A null face name is stored as an empty one. The handle is the FakeFont's address, which
    // stays fixed while Fonts grows because unique_ptr owns it.
    Fonts.push_back(std::make_unique<FakeFont>(FakeFont{faceName ? faceName : u"", height, weight}));
    return reinterpret_cast<FontHandle>(Fonts.back().get());
}

FontHandle FakeTextDevice::SelectFont(FontHandle font) {
    const FakeFont* previous = Selected;
    // A null handle leaves the selection unchanged, yet the call still returns the font selected
    // before it.
    if (font) Selected = reinterpret_cast<const FakeFont*>(font);
    return reinterpret_cast<FontHandle>(const_cast<FakeFont*>(previous));
}

void FakeTextDevice::DeleteFont(FontHandle font) {
    // Marks instead of freeing, so the FakeFont stays readable and a test can check that it was
    // released.
    if (font) reinterpret_cast<FakeFont*>(font)->Deleted = true;
}

TextMetrics FakeTextDevice::Metrics() { return FontMetrics(*Selected); }

TextExtent FakeTextDevice::MeasureFit(const char16_t* units, int32_t count, int32_t maxWidth,
                                      int32_t* fit) {
    ++MeasureCalls;
    int32_t width = 0;
    int32_t fitted = 0;
    bool stillFits = true;
    // fit counts the longest prefix within maxWidth; after the first overflow no later character
    // counts. With "ab c" and maxWidth 20 the running widths are 8, 16, 20, 28, giving fit 3 and
    // width 28.
    for (int32_t i = 0; i < count; ++i) {
        width += Width(units[i]);
        if (stillFits && width <= maxWidth)
            fitted = i + 1;
        else
            stillFits = false;
    }
    if (fit) *fit = fitted;
    return TextExtent{width, FontMetrics(*Selected).Height};
}

TextExtent FakeTextDevice::MeasureRun(const char16_t* units, int32_t count) {
    ++MeasureCalls;
    int32_t width = 0;
    for (int32_t i = 0; i < count; ++i) width += Width(units[i]);
    return TextExtent{width, FontMetrics(*Selected).Height};
}

void FakeTextDevice::DrawRunCentred(const char16_t* units, int32_t count, const Rect& box) {
    // The colours and font in effect at the call are copied in, so later changes do not alter what
    // the run records.
    Runs.push_back(DrawnRun{std::u16string(units, size_t(count)), box, Text, Back, Selected});
}

Colour FakeTextDevice::SetTextColour(Colour colour) {
    Colour previous = Text;
    Text = colour;
    return previous;
}

Colour FakeTextDevice::SetBackColour(Colour colour) {
    Colour previous = Back;
    Back = colour;
    return previous;
}

FontHandle FakeTextDevice::MakeLetterFont(const char16_t* faceName, int32_t height,
                                          int32_t weight, int32_t letterBase) {
    FontHandle font = MakeFont(faceName, height, weight);
    // MakeFont has just appended the new font, so Fonts.back() is the one to tag with its base.
    Fonts.back()->LetterBase = letterBase;
    return font;
}

bool FakeTextDevice::DrawsLetters(const char16_t* faceName, int32_t letterBase) {
    // An empty InstalledFaces means every face draws everything. Otherwise the face must be listed
    // and hold each of the kLetterCodeCount characters from letterBase upward.
    if (InstalledFaces.empty()) return true;
    const auto face = InstalledFaces.find(faceName);
    if (face == InstalledFaces.end()) return false;
    for (int32_t letter = 0; letter < kLetterCodeCount; ++letter)
        if (face->second.find(char16_t(letterBase + letter)) == std::u16string::npos) return false;
    return true;
}

bool FakeTextDevice::DrawsCharacters(const char16_t* faceName, int32_t, const char16_t* characters, int32_t count) {
    // The letter base is ignored here; each given character must be among the face's characters.
    if (InstalledFaces.empty()) return true;
    const auto face = InstalledFaces.find(faceName);
    if (face == InstalledFaces.end()) return false;
    for (int32_t i = 0; i < count; ++i)
        if (face->second.find(characters[i]) == std::u16string::npos) return false;
    return true;
}

void FakeTextDevice::DrawLatinLine(const char16_t* units, int32_t count, const Rect& box,
                                   bool alignRight) {
    // TransparentBackground is recorded as it stands at the call; nothing in the fake ever clears
    // it once set.
    LatinLines.push_back(DrawnLatinLine{std::u16string(units, size_t(count)), box, alignRight,
                                        TransparentBackground, Selected});
}
