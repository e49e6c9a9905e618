/*
 * Reads a typed verse reference and formats references back. Normalised brings the typed UTF-16
 * down to one byte per character, and Tokens splits that into words, numbers and dashes.
 * ReadReference takes the leading words, plus a book number, as the candidate name and tries
 * MatchBooks from the longest run down. It hands the first match to ReadNumbers, which reads the
 * chapter, verse and optional range end and checks them against the index. Every outcome carries a
 * ReaderLine of Hebrew and Latin pieces for the reader to show.
 */
#include "verses/verse_reference.h"

#include <algorithm>

#include "verses/article_verses.h"
#include "view/letter_codes.h"

namespace {
constexpr char16_t kUnicodeMaqaf = 0x05BE;
constexpr char16_t kEnDash = 0x2013;
constexpr char16_t kRightSingleQuote = 0x2019;
// This byte is none of the characters Tokens accepts, so Tokens stops at it and reports the rest
// of the text as stray.
constexpr char kNotInAReference = '?';
// A digit run longer than this is refused before std::stoul sees it.
constexpr size_t kLongestNumber = 4;   // more digits than any chapter or verse needs

// Customary short forms, and the titles' names they stand for (letter codes).
struct ShortForm {
    const char* Typed;
    const char* Name;
};
// Compared with the whole typed name while its quote marks are still in place, before any prefix
// matching.
constexpr ShortForm kShortForms[] = {
    {"z\"a", "zofam a"},             // ש"א: שמואל א
    {"z\"b", "zofam b"},             // ש"ב
    {"o\"a", "omljn a"},             // מ"א: מלכים א
    {"o\"b", "omljn b"},             // מ"ב
    {"de\"a", "dbyj ejojn a"},       // דה"א: דברי הימים א
    {"de\"b", "dbyj ejojn b"},       // דה"ב
    {"ze\"z", "zjy ezjyjn"},         // שה"ש: שיר השירים
    {"{ejmjn", "{emjn"},             // תהילים: תהלים
};

bool IsLetter(char c) { return IsLetterCode(uint8_t(c)); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsQuote(char c) { return c == '\'' || c == '"'; }
bool IsSeparator(char c) { return c == ' ' || c == ',' || c == ':' || c == '.'; }

// The typed text in one byte per character: letters as letter codes, the
// Hebrew punctuation as its ASCII look-alike, digits and separators as they
// are, anything else as kNotInAReference.
std::string Normalised(const char16_t* typed, size_t count, int32_t base) {
    std::string text;
    // Stops at count or at the first NUL, whichever comes first.
    for (size_t i = 0; i < count && typed[i] != 0; ++i) {
        const char16_t c = typed[i];
        // Letters of the font's own range and of the Unicode range both become letter codes by
        // their offset: the code unit base + 3 becomes 'd'.
        if (c >= base && c < base + kLetterCodeCount)
            text += char('a' + (c - base));
        else if (c >= kUnicodeAlef && c < kUnicodeAlef + kLetterCodeCount)
            text += char('a' + (c - kUnicodeAlef));
        else if (c == kUnicodeGeresh || c == kRightSingleQuote || c == u'\'')
            text += '\'';
        else if (c == kUnicodeGershayim || c == u'"')
            text += '"';
        else if (c == kUnicodeMaqaf || c == kEnDash || c == u'-')
            text += '-';
        else if (c >= u' ' && c < u'a')   // digits, separators, and marks shown as they are
            text += char(c);
        else
            text += kNotInAReference;
    }
    return text;
}

enum class TokenKind { Word, Number, Dash };
struct Token {
    TokenKind Kind;
    std::string Text;
};

// Words are letters with the quote marks among and after them; a run of
// digits is a number. False at a character no reference holds.
bool Tokens(const std::string& text, std::vector<Token>* tokens, std::string* stray) {
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (IsLetter(c)) {
            size_t end = i;
            while (end < text.size() && (IsLetter(text[end]) || IsQuote(text[end]))) ++end;
            tokens->push_back(Token{TokenKind::Word, text.substr(i, end - i)});
            i = end;
        } else if (IsDigit(c)) {
            size_t end = i;
            while (end < text.size() && IsDigit(text[end])) ++end;
            tokens->push_back(Token{TokenKind::Number, text.substr(i, end - i)});
            i = end;
        } else if (c == '-') {
            tokens->push_back(Token{TokenKind::Dash, "-"});
            ++i;
        } else if (IsSeparator(c) || IsQuote(c)) {
            ++i;
        } else {
            *stray = text.substr(i);
            return false;
        }
    }
    return true;
}

std::string WithoutQuotes(const std::string& word) {
    std::string bare;
    for (char c : word)
        if (!IsQuote(c)) bare += c;
    return bare;
}

std::vector<std::string> Words(const std::string& name) {
    std::vector<std::string> words;
    size_t start = 0;
    // Splits at every space, so two spaces in a row give an empty word.
    for (size_t space; (space = name.find(' ', start)) != std::string::npos; start = space + 1)
        words.push_back(name.substr(start, space - start));
    words.push_back(name.substr(start));
    return words;
}

std::string Joined(const std::vector<std::string>& words, size_t count) {
    std::string joined;
    for (size_t i = 0; i < count; ++i) joined += (i ? " " : "") + words[i];
    return joined;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// A numbered book's number as its title writes it: the letter, or 1 and 2.
std::string BookNumber(const Token& token) {
    // A digit 1 or 2 becomes "a" or "b", as a title writes the book's number. A word counts only
    // when it is "a" or "b" once its quotes are removed, so "b'" gives "b". Anything else gives an
    // empty string.
    if (token.Kind == TokenKind::Number) return token.Text == "1" ? "a" : token.Text == "2" ? "b" : "";
    const std::string bare = WithoutQuotes(token.Text);
    return (bare == "a" || bare == "b") ? bare : "";
}

bool IsNumbered(const std::vector<std::string>& words) {
    // A single-word name is never numbered, even when that word is "a" or "b".
    return words.size() > 1 && (words.back() == "a" || words.back() == "b");
}

// What the first k tokens name.
struct BookMatch {
    std::vector<uint8_t> Books;
    bool Exact;
};

BookMatch MatchBooks(const VerseIndex& index, const std::vector<Token>& tokens, size_t k) {
    BookMatch match{{}, false};
    std::vector<std::string> typed;
    // Tokens that are not words become empty words, and the last token is replaced by its book
    // number if it has one. The tokens [zofam, 1] with k = 2 give [zofam, a].
    for (size_t i = 0; i < k; ++i) typed.push_back(tokens[i].Kind == TokenKind::Word ? tokens[i].Text : "");
    const std::string number = BookNumber(tokens[k - 1]);
    if (!number.empty()) typed[k - 1] = number;

    const std::string whole = Joined(typed, k);
    for (const ShortForm& form : kShortForms) {
        if (whole != form.Typed) continue;
        for (size_t b = 0; b < index.Books.size(); ++b)
            if (index.Books[b].Name == form.Name) return BookMatch{{uint8_t(b)}, true};
    }
    // After the short forms, the rest of the matching compares names without quote marks.
    for (std::string& word : typed) word = WithoutQuotes(word);

    std::vector<uint8_t> numberedByPrefix;
    for (size_t b = 0; b < index.Books.size(); ++b) {
        const std::vector<std::string> words = Words(index.Books[b].Name);
        // A full match of every word is taken at once and marked Exact.
        if (k == words.size() && std::equal(typed.begin(), typed.end(), words.begin()))
            return BookMatch{{uint8_t(b)}, true};
        // An empty last word, left by a token that is neither a word nor a book number, cannot
        // start a name.
        if (typed[k - 1].empty()) continue;
        // Prefix rule: every word but the last matches, and the last starts the book's word. With
        // more than one word, a partial last word is taken only when it is not a Hebrew numeral.
        // Otherwise it is left for a shorter k, where it reads as the chapter.
        if (k <= words.size() && std::equal(typed.begin(), typed.begin() + long(k - 1), words.begin()) &&
            StartsWith(words[k - 1], typed[k - 1]) &&
            (k == 1 || typed[k - 1] == words[k - 1] || HebrewNumeralValue(typed[k - 1]) == 0))
            match.Books.push_back(uint8_t(b));
        else if (k > 1 && !number.empty() && IsNumbered(words) && words.back() == number &&
                 StartsWith(Joined(words, words.size() - 1), Joined(typed, k - 1)))
            numberedByPrefix.push_back(uint8_t(b));
    }
    // Used only when no plain prefix matched. Unnumbered books starting with the same prefix are
    // listed first, then the numbered ones; the match is not Exact, so several books make it
    // ambiguous.
    if (!numberedByPrefix.empty() && match.Books.empty()) {
        // A prefix that also starts a book without a number says which.
        for (size_t b = 0; b < index.Books.size(); ++b) {
            const std::vector<std::string> words = Words(index.Books[b].Name);
            if (!IsNumbered(words) && StartsWith(index.Books[b].Name, Joined(typed, k - 1)))
                match.Books.push_back(uint8_t(b));
        }
        match.Books.insert(match.Books.end(), numberedByPrefix.begin(), numberedByPrefix.end());
    }
    return match;
}

std::string DisplayOf(const std::string& reading) {
    // The step that reads display order is its own inverse.
    return ReadingOrder(reinterpret_cast<const uint8_t*>(reading.data()), uint32_t(reading.size()));
}

LinePiece Hebrew(const std::string& reading) { return LinePiece{true, DisplayOf(reading)}; }
LinePiece Latin(const std::string& text) { return LinePiece{false, text}; }

// A failed answer carries an empty span; only its line is meant to be read.
ReferenceAnswer Wrong(ReaderLine line) { return ReferenceAnswer{false, VerseSpan{}, std::move(line)}; }

std::string ChapterName(const VerseIndex& index, uint8_t book, uint32_t chapter) {
    return index.Books[book].Name + " " + HebrewNumeralText(chapter);
}

// A chapter or verse: digits, or a Hebrew numeral; 0 when it is neither.
uint32_t NumberValue(const Token& token) {
    if (token.Kind == TokenKind::Number)
        return token.Text.size() <= kLongestNumber ? uint32_t(std::stoul(token.Text)) : 0;
    if (token.Kind == TokenKind::Word) return HebrewNumeralValue(WithoutQuotes(token.Text));
    return 0;
}

ReferenceAnswer NotANumber(const Token& token) {
    // A digit run is shown entirely as Latin text; a word is shown as Hebrew with the message
    // after it.
    if (token.Kind == TokenKind::Number) return Wrong({Latin(token.Text + kIsNotANumber)});
    return Wrong({Hebrew(token.Text), Latin(kIsNotANumber)});
}

ReferenceAnswer Unexpected(const std::vector<Token>& tokens, size_t from) {
    std::string rest;
    for (size_t i = from; i < tokens.size(); ++i) rest += (i > from ? " " : "") + tokens[i].Text;
    return Wrong({Latin(kUnexpected), Hebrew(rest)});
}

// The chapter and verses after the book, from token at.
ReferenceAnswer ReadNumbers(const VerseIndex& index, uint8_t book, const std::vector<Token>& tokens,
                            size_t at) {
    const IndexedBook& named = index.Books[book];
    // A chapter and verse that are not typed default to 1, so a bare book name yields the span of
    // chapter 1, verse 1.
    uint32_t numbers[3] = {1, 1, 0};
    size_t count = 0;
    bool range = false;
    for (; at < tokens.size(); ++at) {
        const Token& token = tokens[at];
        if (token.Kind == TokenKind::Dash) {
            // A dash is allowed only once, after both chapter and verse. A dash after the chapter
            // alone gets its own message, since ranges run within one chapter.
            if (count == 1) return Wrong({Latin(kRangeWithinChapter)});
            if (count != 2 || range) return Unexpected(tokens, at);
            range = true;
            continue;
        }
        // At most three numbers are read, and a third only after a dash: in "name 3 4 5" the 5 is
        // unexpected.
        if (count == 3 || (count == 2 && !range)) return Unexpected(tokens, at);
        const uint32_t value = NumberValue(token);
        // A word or an overlong digit run that reads as 0 is not a number. A typed "0" gets
        // through here and is caught by the range checks below.
        if (value == 0 && (token.Kind == TokenKind::Word || token.Text.size() > kLongestNumber))
            return NotANumber(token);
        numbers[count++] = value;
    }
    // A dash with nothing after it.
    if (range && count == 2) return Wrong({Latin(kRangeNeedsItsEnd)});
    const uint32_t chapters = uint32_t(named.VerseCounts.size());
    // The chapter is checked against the book's chapter count before it is narrowed to uint8_t.
    if (numbers[0] < 1 || numbers[0] > chapters)
        return Wrong({Hebrew(named.Name), Latin(kHas + std::to_string(chapters) + kHasChapters)});
    const uint8_t chapter = uint8_t(numbers[0]);
    const uint32_t verses = named.VerseCounts[chapter - 1];
    const uint32_t first = numbers[1];
    const uint32_t last = count == 3 ? numbers[2] : first;
    // Both ends must fall within the chapter's verse count, and that check comes before the order
    // check.
    if (first < 1 || first > verses || last < 1 || last > verses)
        return Wrong({Hebrew(ChapterName(index, book, chapter)), Latin(kHas + std::to_string(verses) + kHasVerses)});
    if (last < first) {
        const std::string span = ChapterName(index, book, chapter) + ", " + HebrewNumeralText(first) + "-" +
                                 HebrewNumeralText(last);
        return Wrong({Hebrew(span), Latin(kRunsBackwards)});
    }
    // LastChapter is left at 0, so a typed span always stays within one chapter.
    const VerseSpan found{book, chapter, uint16_t(first), uint16_t(last)};
    return ReferenceAnswer{true, found, {Hebrew(FormatReference(index, found))}};
}

ReferenceAnswer AmbiguousBook(const VerseIndex& index, const std::vector<Token>& tokens, size_t k,
                              const std::vector<uint8_t>& books) {
    std::string typed;
    for (size_t i = 0; i < k; ++i) typed += (i ? " " : "") + tokens[i].Text;
    ReaderLine line{Hebrew(typed), Latin(kCouldBe)};
    for (size_t i = 0; i < books.size(); ++i) {
        if (i) line.push_back(Latin(", "));
        line.push_back(Hebrew(index.Books[books[i]].Name));
    }
    return Wrong(line);
}
}  // namespace

std::string FormatReference(const VerseIndex& index, const VerseSpan& span) {
    std::string text = ChapterName(index, span.Book, span.Chapter) + ", " + HebrewNumeralText(span.FirstVerse);
    // The end chapter is written only when the span crosses chapters: "name 3, 5-4, 2" goes from
    // 3:5 to 4:2, while a run within a chapter reads "name 3, 5-7". All numbers are Hebrew
    // numerals.
    if (SpanEndChapter(span) != span.Chapter)
        text += "-" + HebrewNumeralText(span.LastChapter) + ", " + HebrewNumeralText(span.LastVerse);
    else if (span.LastVerse != span.FirstVerse)
        text += "-" + HebrewNumeralText(span.LastVerse);
    return text;
}

ReferenceAnswer ReadReference(const VerseIndex& index, const char16_t* typed, size_t count,
                              int32_t fontAsciiBase) {
    const std::string text = Normalised(typed, count, fontAsciiBase);
    std::vector<Token> tokens;
    std::string stray;
    if (!Tokens(text, &tokens, &stray)) return Wrong({Latin(kUnexpected), Hebrew(stray)});
    // A reference must start with a word; a leading number or dash is refused.
    if (tokens.empty() || tokens[0].Kind != TokenKind::Word) return Wrong({Latin(kTypeAReference)});
    // The name is the longest run of leading words (and a book's number)
    // that names a book.
    size_t named = 0;
    while (named < tokens.size() && tokens[named].Kind == TokenKind::Word) ++named;
    // A book number right after the words belongs to the name, so "zofam 1 3" tries a two-word
    // name first.
    if (named < tokens.size() && !BookNumber(tokens[named]).empty()) ++named;
    // Tries the longest name first. Each shorter try leaves its dropped tokens for ReadNumbers, so
    // a trailing numeral word can become the chapter.
    for (size_t k = named; k > 0; --k) {
        const BookMatch match = MatchBooks(index, tokens, k);
        if (match.Books.empty()) continue;
        // An exact match names one book. Several inexact matches are listed back instead of one
        // being picked.
        if (match.Books.size() > 1 && !match.Exact) return AmbiguousBook(index, tokens, k, match.Books);
        return ReadNumbers(index, match.Books[0], tokens, k);
    }
    return Wrong({Latin(kNoBookIsCalled), Hebrew(tokens[0].Text)});
}

std::u16string TypedReadingOrder(const char16_t* field, size_t count) {
    // Reverses the field piece by piece for right-to-left display, mirroring parentheses. A digit
    // run, with the separators and dashes between its digits, is kept as typed. Tracing "3:5 ab":
    // the pieces are "3:5", " ", "a" and "b", read back as "ba 3:5".
    auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    auto inNumber = [&](char16_t c) {
        return isDigit(c) || c == u' ' || c == u',' || c == u':' || c == u'.' || c == u'-';
    };
    std::vector<std::u16string> pieces;
    for (size_t i = 0; i < count && field[i] != 0;) {
        if (isDigit(field[i])) {
            size_t end = i, lastDigit = i;
            while (end < count && field[end] != 0 && inNumber(field[end])) {
                if (isDigit(field[end])) lastDigit = end;
                ++end;
            }
            pieces.emplace_back(field + i, field + lastDigit + 1);
            // The run ends at its last digit, so trailing separators become pieces of their own
            // and move with the reversal.
            i = lastDigit + 1;
            continue;
        }
        char16_t c = field[i++];
        if (c == u'(') c = u')';
        else if (c == u')') c = u'(';
        pieces.emplace_back(1, c);
    }
    std::u16string reading;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) reading += *piece;
    return reading;
}

std::u16string LineText(const ReaderLine& line) {
    std::u16string text;
    for (const LinePiece& piece : line) {
        for (char c : piece.Text)
            text += piece.Hebrew && IsLetter(c) ? UnicodeLetter(uint8_t(c)) : char16_t(uint8_t(c));
    }
    return text;
}
