// UTF-8 as the book's sources and the dictionary write it, read into code
// points or UTF-16. Header-only, so that the book builder, which links none
// of the core, reads with the same code. The input is trusted to be well
// formed (the builder's sources, records it wrote); a cut sequence ends early.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

inline std::u32string CodePointsOfUtf8(std::string_view utf8) {
    std::u32string points;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<uint8_t>(utf8[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            point = (point << 6) | (static_cast<uint8_t>(utf8[i + k]) & 0x3F);
        points += point;
        i += size_t(extra) + 1;
    }
    return points;
}

inline std::u16string Utf16OfUtf8(std::string_view utf8) {
    std::u16string units;
    for (char32_t point : CodePointsOfUtf8(utf8)) {
        if (point >= 0x10000) {
            point -= 0x10000;
            units += char16_t(0xD800 + (point >> 10));
            units += char16_t(0xDC00 + (point & 0x3FF));
        } else {
            units += char16_t(point);
        }
    }
    return units;
}
