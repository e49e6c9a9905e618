#include "view/text_device.h"

#include <string>

#include "view/mark_codes.h"

namespace {

// A point or accent that sits on the letter before it.
bool IsCombining(char16_t unit) { return IsCombiningMark(unit) || IsWindows1255Point(unit); }

}  // namespace

int32_t TextDevice::MeasureShapedRun(const char16_t* units, int32_t count, int32_t* advances) {
    int32_t width = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t advance = IsCombining(units[i]) ? 0 : MeasureRun(&units[i], 1).Width;
        if (advances) advances[i] = advance;
        width += advance;
    }
    return width;
}

// Without shaping, a letter's marks are drawn just before it in display
// order, which places them on it in faces whose marks have no advance.
void TextDevice::DrawShapedRun(const char16_t* units, int32_t count, int32_t x, int32_t y) {
    std::u16string display;
    display.reserve(size_t(count));
    int32_t clusterEnd = count;
    for (int32_t i = count - 1; i >= 0; --i) {
        if (IsCombining(units[i]) && i > 0) continue;
        display.append(units + i + 1, units + clusterEnd);
        display.push_back(units[i]);
        clusterEnd = i;
    }
    const int32_t width = MeasureShapedRun(units, count, nullptr);
    DrawRunCentred(display.data(), int32_t(display.size()), Rect{x, y, x + width, y + Metrics().Height});
}
