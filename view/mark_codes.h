// The vowel points and accents of the book's letters as the marks records
// hold them. Header-only, so that the book builder, which links none of the
// core, writes with the same codes the reader reads with.
//
// A marks record belongs to one article and has one entry for every byte of
// every string of the article, block after block, in the order the bytes are
// stored (display order); the format, layout and NUL bytes have none. An
// entry is:
//   kNoMarks                         the byte carries nothing;
//   m ... m|kLastMarkFlag            the marks on the byte's letter, in the
//                                    source's order (never reordered);
//   m ... m kInsertionStart t ... 0  marks (none or more), then a text that
//                                    follows the letter in reading order and
//                                    is shown only with marks: a qere in
//                                    brackets, a paseq, a reversed nun.
// A mark m is its code point less kMarkBase (1 to kLastMarkValue). A text t
// is in reading order: letter codes, kInsertionSpace for a space, '[' and ']',
// and points, accents and signs as m; it ends with a 0 byte.
#pragma once
#include <cstdint>

constexpr char32_t kMarkBase = 0x0590;
constexpr uint8_t kLastMarkValue = 0x37;       // U+05C7, qamats qatan
constexpr uint8_t kMarkValueMask = 0x3F;
constexpr uint8_t kLastMarkFlag = 0x40;
constexpr uint8_t kNoMarks = 0x00;
constexpr uint8_t kInsertionStart = 0x7F;
constexpr uint8_t kInsertionSpace = 0x40;
constexpr uint8_t kInsertionOpen = '[';
constexpr uint8_t kInsertionClose = ']';

// Points, accents and the signs the source writes between words.
constexpr char32_t kFirstAccent = 0x0591;
constexpr char32_t kLastAccent = 0x05AF;
constexpr char32_t kMeteg = 0x05BD;
constexpr char32_t kMaqaf = 0x05BE;
constexpr char32_t kPaseq = 0x05C0;
constexpr char32_t kSofPasuq = 0x05C3;
constexpr char32_t kReversedNun = 0x05C6;

// The article's marks are records of their own beside the article's: part k
// (0, 1, ...) of article n's is record kMarksRecordBase + kMarksPartStride * k
// + n. A part holds whole entries; the next part exists only when the marks
// outgrow the container's 65,535 bytes.
constexpr int kMarksRecordBase = 3000;
constexpr int kMarksPartStride = 2000;
constexpr int kMaxMarksParts = 4;

// What the View menu asks to be shown: the stored "Marks" value.
constexpr uint32_t kShowLetters = 0;
constexpr uint32_t kShowPoints = 1;
constexpr uint32_t kShowPointsAndAccents = 2;
// A level as drawn may carry this beside the two: the face lacks the upper
// and lower dots (U+05C4, U+05C5, 56 marks in the book), which are then left
// out rather than drawn as boxes.
constexpr uint32_t kOmitExtraordinaryDots = 0x100;
// A level as drawn in a face of the Windows-1255 base carries this: its
// letters stand at 0xE0-0xFA and its points at 0xC0-0xD2, where such a face
// has them, and a letter's points follow it there as in Unicode.
constexpr uint32_t kWindows1255Positions = 0x200;
constexpr uint32_t kMarksShownMask = 0xFF;

constexpr bool IsMarkValue(uint8_t value) { return value >= 1 && value <= kLastMarkValue; }
constexpr char32_t MarkCharacter(uint8_t value) { return kMarkBase + value; }
constexpr uint8_t MarkValue(char32_t character) { return uint8_t(character - kMarkBase); }

// The marks Points leaves out: the accents, meteg, paseq and the reversed nun.
constexpr bool IsCantillation(char32_t character) {
    return (character >= kFirstAccent && character <= kLastAccent) || character == kMeteg ||
           character == kPaseq || character == kReversedNun;
}
// Where a face of the Windows-1255 base has a letter or point (Unicode
// U+05B0-U+05C2 lie in the same order at 0xC0-0xD2, the letters at
// 0xE0-0xFA), or 0 when it has none there. Qamats qatan is drawn as the
// qamats it looks like, holam for vav as holam; sof pasuq (0xD3, which few
// such faces have) is the colon the letters show.
constexpr char16_t Windows1255Unit(char16_t unit) {
    if (unit >= 0x05D0 && unit <= 0x05EA) return char16_t(0xE0 + (unit - 0x05D0));
    if (unit == 0x05BA) return 0xC9;
    if (unit == 0x05C7) return 0xC8;
    if (unit == 0x05C3) return u':';
    if (unit >= 0x05B0 && unit <= 0x05C2) return char16_t(0xC0 + (unit - 0x05B0));
    if (unit >= 0x0590 && unit <= 0x05FF) return 0;
    return unit;
}
// A point at its Windows-1255 position, drawn on the letter before it
// (maqaf, at 0xCE, stands between words).
constexpr bool IsWindows1255Point(char16_t unit) { return unit >= 0xC0 && unit <= 0xD2 && unit != 0xCE; }

// The signs that stand between words rather than on a letter.
constexpr bool IsWordSign(char32_t character) {
    return character == kMaqaf || character == kPaseq || character == kSofPasuq ||
           character == kReversedNun;
}
// A point or accent that sits on the letter before it: not the signs that
// stand between words.
constexpr bool IsCombiningMark(char32_t character) {
    return character > kMarkBase && character <= kMarkBase + kLastMarkValue && !IsWordSign(character);
}
