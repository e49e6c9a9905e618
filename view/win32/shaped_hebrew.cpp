/*
 * Picks a face for Unicode Hebrew, measures a run by summing its shaped advances, and draws the
 * run placed by that width.
 */
#include "view/win32/shaped_hebrew.h"

#include <vector>

#include "settings/app_settings.h"
#include "view/article_view.h"
#include "view/display_font.h"
#include "view/letter_codes.h"
#include "view/win32/gdi_text_device.h"

const char16_t* UnicodeHebrewFace(HDC dc) {
    const FontSpec& spec = AppSettings.View ? AppSettings.View->Font : AppSettings.Font;
    // A face chosen for the Unicode base is used as it is; an empty name or another base goes to
    // the fallback.
    if (spec.FontName[0] && spec.FontAsciiBase == kUnicodeBase) return spec.FontName;
    GdiTextDevice device(dc);
    return FallbackFace(device, kUnicodeBase);
}

int32_t ShapedRunWidth(TextDevice& device, const std::u16string& units) {
    if (units.empty()) return 0;
    std::vector<int32_t> advances(units.size(), 0);
    device.MeasureShapedRun(units.data(), int32_t(units.size()), advances.data());
    int32_t width = 0;
    for (int32_t advance : advances) width += advance;
    return width;
}

int32_t DrawHebrewFromRight(TextDevice& device, const std::u16string& units, int32_t right, int32_t y) {
    const int32_t width = ShapedRunWidth(device, units);
    // The left edge is right minus the width: with right 200 and width 50, the run starts at 150.
    if (width > 0) device.DrawShapedRun(units.data(), int32_t(units.size()), right - width, y);
    return width;
}
