/*
 * Turns UTF-8 Hebrew into one byte per letter, sign or ASCII character. NextCharacter decodes each
 * code point, and PointedToLetterCodes chooses its output by range; HebrewToLetterCodes is the
 * same walk with no mark list. With a mark list, each output byte adds one entry to it, so the two
 * stay the same length and a mark joins the entry of the byte before it. Every refused input goes
 * through Reject, which throws std::runtime_error naming the code point in hex.
 */
#include "tools/book/hebrew_letter_codes.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "view/letter_codes.h"

namespace {
constexpr char32_t kAlef = 0x05D0;
constexpr char32_t kTav = 0x05EA;
constexpr char32_t kFirstMark = 0x0591;   // accents and points run up to U+05C7
constexpr char32_t kLastMark = 0x05C7;
constexpr char32_t kMaqaf = 0x05BE;
constexpr char32_t kSofPasuq = 0x05C3;

[[noreturn]] void Reject(const char* what, char32_t character) {
    char message[80];
    std::snprintf(message, sizeof message, "%s U+%04X in the book's text", what,
                  static_cast<unsigned>(character));
    throw std::runtime_error(message);
}

// Decodes one UTF-8 sequence at text[i], advancing i.
char32_t NextCharacter(std::string_view text, size_t& i) {
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(text[at]); };
    const uint8_t lead = byte(i);
    // extra is the number of continuation bytes the lead's high bits announce: 110xxxxx gives 1,
    // 1110xxxx 2, 11110xxx 3, and any other non-ASCII lead gives -1. The size check refuses a
    // sequence whose last byte would lie past the text.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= text.size()) Reject("malformed or cut UTF-8 sequence at", lead);
    // 0x3F >> extra keeps the lead's payload bits: for U+05D0 the lead 0xD7 with extra 1 keeps
    // 0x17, and the continuation 0x90 then adds 0x10, giving 0x17 << 6 | 0x10 = 0x5D0.
    char32_t character = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const uint8_t next = byte(i + k);
        if ((next & 0xC0) != 0x80) Reject("malformed UTF-8 continuation of", lead);
        character = (character << 6) | (next & 0x3F);
    }
    i += extra + 1;
    return character;
}
}  // namespace

std::string HebrewToLetterCodes(std::string_view utf8) { return PointedToLetterCodes(utf8, nullptr); }

std::string PointedToLetterCodes(std::string_view utf8, std::vector<std::u32string>* marks) {
    std::string codes;
    codes.reserve(utf8.size() / 2);
    auto add = [&](char code) {
        codes += code;
        if (marks) marks->emplace_back();
    };
    for (size_t i = 0; i < utf8.size();) {
        const char32_t character = NextCharacter(utf8, i);
        // Letters map in code point order onto consecutive codes from kFirstLetterCode, so U+05D1
        // becomes kFirstLetterCode + 1. The mark branch tests marks->empty() before codes.back()
        // because both grow together in add. Without a mark list, marks are skipped without any
        // check.
        if (character >= kAlef && character <= kTav)
            add(static_cast<char>(kFirstLetterCode + (character - kAlef)));
        else if (character == kMaqaf)
            add('-');
        else if (character == kSofPasuq)
            add(':');
        else if (character >= kFirstMark && character <= kLastMark) {
            // points, accents, paseq, reversed nun: on the letter before them
            if (marks && !marks->empty() && codes.back() >= char(kFirstLetterCode))
                marks->back() += character;
            else if (marks)
                Reject("a mark on no letter:", character);
        } else if (character == '/')
            continue;   // morpheme separator of the source
        else if (character >= 0x20 && character < 0x7E && !(character >= 'a' && character <= '{'))
            // Plain ASCII other than the range the letter codes occupy.
            add(static_cast<char>(character));
        else
            Reject("unexpected character", character);
    }
    return codes;
}
