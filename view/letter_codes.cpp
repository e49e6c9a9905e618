/*
 * Turns stored letter-code bytes into UTF-16 display text. Codes 0x61-0x7B are shifted onto the
 * font's letter base. With the Reverse flag on and a base that is not Latin, the run is reversed
 * and its brackets mirrored. Results go into a fresh array or a reused, growing buffer such as
 * SharedConversion. StoredOrderUnits switches the Reverse flag off for one conversion and copies
 * the result out.
 */
#include "view/letter_codes.h"

#include "platform/allocation.h"
#include "settings/app_settings.h"

ConversionBuffer SharedConversion;

namespace {
char16_t MirroredBracket(char16_t unit) {
    switch (unit) {
        case u'(': return u')';
        case u')': return u'(';
        case u'[': return u']';
        case u']': return u'[';
        case u'{': return u'}';
        case u'}': return u'{';
        default: return unit;
    }
}

// The buffer's array is reused when its capacity already covers count (plus the terminator).
// Otherwise the new array is allocated before the old one is freed, so a failed allocation still
// drops the old array.
char16_t* ArrayFor(int32_t count, ConversionBuffer* buffer) {
    if (!buffer) return static_cast<char16_t*>(PlainAlloc((size_t(count) + 1) * sizeof(char16_t)));
    if (buffer->Units && buffer->Capacity >= count) return buffer->Units;
    char16_t* units = static_cast<char16_t*>(PlainAlloc((size_t(count) + 1) * sizeof(char16_t)));
    PlainFree(buffer->Units);
    // On failure the buffer holds no array but records the new capacity, so
    // the next conversion allocates again.
    buffer->Units = units;
    buffer->Capacity = count;
    return units;
}
}  // namespace

char16_t* LettersToDisplay(const uint8_t* bytes, int32_t count, ConversionBuffer* buffer) {
    if (count < 0) count = 0;
    char16_t* units = ArrayFor(count, buffer);
    if (!units) return nullptr;
    // For example, with base 1488 the byte 0x63 becomes 1490, and 0x7E, outside the letter range,
    // becomes '{'.
    const int32_t base = AppSettings.Font.FontAsciiBase;
    int32_t i = 0;
    for (; i < count && bytes[i] != 0; ++i) {
        const uint8_t b = bytes[i];
        if (b >= kFirstLetterCode && b <= kLastLetterCode)
            units[i] = char16_t(base + (b - kFirstLetterCode));
        else if (b == 0x7E)
            units[i] = u'{';
        else
            units[i] = char16_t(b);
    }
    // i stops early at a NUL, and the array holds count + 1 units, so this index fits.
    units[i] = 0;
    // The Reverse step covers count units; callers never pass a count that
    // runs past the string, so a short run is only reversed as far as it goes.
    if (count > 0 && base != kLatinBase && (AppSettings.Flags & kFlagsReverse)) MirrorReverse(units, i);
    return units;
}

std::u16string UnicodeOfLetters(const std::string& letters) {
    std::u16string units;
    for (const char c : letters) {
        const uint8_t byte = uint8_t(c);
        units += IsLetterCode(byte) ? UnicodeLetter(byte) : char16_t(byte);
    }
    return units;
}

std::u16string StoredOrderUnits(const uint8_t* bytes, int32_t count) {
    const uint32_t savedFlags = AppSettings.Flags;
    // The flags are restored right after the call, so only this one conversion skips the Reverse
    // step.
    AppSettings.Flags &= ~kFlagsReverse;
    const char16_t* units = LettersToDisplay(bytes, count, &SharedConversion);
    AppSettings.Flags = savedFlags;
    return units ? std::u16string(units) : std::u16string();
}

int32_t MirrorReverse(char16_t* units, int32_t n) {
    if (n <= 0) return 0;
    char16_t* scratch = static_cast<char16_t*>(PlainAlloc(size_t(n) * sizeof(char16_t)));
    if (!scratch) return 1;
    // Mirrored units are written from the end, so "a(b" becomes "b)a"; when scratch memory fails,
    // units is left unchanged.
    for (int32_t i = 0; i < n; ++i) scratch[n - 1 - i] = MirroredBracket(units[i]);
    for (int32_t i = 0; i < n; ++i) units[i] = scratch[i];
    PlainFree(scratch);
    return 0;
}
