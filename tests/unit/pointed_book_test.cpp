// The book's vowel points, accents and qere readings as the reader shows
// them: every verse of every article, composed from the article's records and
// its marks records, against a second reading of the source XML made here
// (its own scan of the tags, not the builder's parser); and the letters under
// the marks exactly the article's letters. Skipped where the build made no
// book.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/allocation.h"
#include "store/record_loader.h"
#include "store/shown_marks.h"
#include "tests/unit/built_book_records.h"
#include "tools/book/book_canon.h"
#include "view/article_marks.h"
#include "view/mark_codes.h"

namespace {

const std::filesystem::path kSource = std::filesystem::path(ORVENDEL_BOOK_BUILD_DIR) / "book-source/package/wlc";

std::u32string FromUtf8(const std::string& utf8) {
    std::u32string text;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = uint8_t(utf8[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) c = (c << 6) | (uint8_t(utf8[i + k]) & 0x3F);
        text += c;
        i += size_t(extra) + 1;
    }
    return text;
}

std::string ToUtf8(const std::u32string& text) {
    std::string utf8;
    for (char32_t c : text) {
        if (c < 0x80) {
            utf8 += char(c);
        } else if (c < 0x800) {
            utf8 += char(0xC0 | (c >> 6));
            utf8 += char(0x80 | (c & 0x3F));
        } else {
            utf8 += char(0xE0 | (c >> 12));
            utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// The text between the tags of xml[from, to), tags themselves dropped.
std::string TextBetween(const std::string& xml, size_t from, size_t to) {
    std::string text;
    bool inTag = false;
    for (size_t i = from; i < to; ++i) {
        if (xml[i] == '<') inTag = true;
        else if (xml[i] == '>') inTag = false;
        else if (!inTag && xml[i] != '/' && xml[i] != '\n' && xml[i] != ' ') text += xml[i];
    }
    return text;
}

// A verse's (or a qere's) words as the reader shows them with accents: words
// with their marks as written, a space between them except after a maqaf, a
// paseq or reversed nun after a space, a qere in brackets after its ketiv.
std::u32string ShownText(const std::string& xml, size_t from, size_t to) {
    std::u32string shown;
    bool joined = true;
    size_t at = from;
    while ((at = xml.find('<', at)) != std::string::npos && at < to) {
        const size_t tagEnd = xml.find('>', at);
        const std::string tag = xml.substr(at, tagEnd - at + 1);
        if (tag.rfind("<w ", 0) == 0) {
            const size_t close = xml.find("</w>", tagEnd);
            if (!joined) shown += U' ';
            shown += FromUtf8(TextBetween(xml, tagEnd + 1, close));
            joined = false;
            at = close + 4;
        } else if (tag.find("x-maqqef") != std::string::npos) {
            shown += kMaqaf;
            joined = true;
            at = tagEnd;
        } else if (tag.find("x-sof-pasuq") != std::string::npos) {
            shown += kSofPasuq;
            at = tagEnd;
        } else if (tag.find("x-paseq") != std::string::npos) {
            shown += U' ';
            shown += kPaseq;
            at = tagEnd;
        } else if (tag.find("x-reversednun") != std::string::npos) {
            shown += U' ';
            shown += kReversedNun;
            at = tagEnd;
        } else if (tag.rfind("<note", 0) == 0) {
            const size_t close = xml.find("</note>", tagEnd);
            if (tag.find("\"variant\"") != std::string::npos) {
                const size_t reading = xml.find("<rdg type=\"x-qere\">", tagEnd);
                if (reading != std::string::npos && reading < close) {
                    const size_t readingEnd = xml.find("</rdg>", reading);
                    shown += U" [" + ShownText(xml, reading + 19, readingEnd) + U"]";
                }
            }
            at = close + 7;
        } else {
            at = tagEnd;
        }
    }
    return shown;
}

// The same with points only: accents, meteg, paseq and reversed nun left out.
std::u32string PointsOnly(const std::u32string& text) {
    std::u32string points;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U' ' && i + 1 < text.size() && (text[i + 1] == kPaseq || text[i + 1] == kReversedNun)) {
            ++i;
            continue;
        }
        if (!IsCantillation(text[i])) points += text[i];
    }
    return points;
}

// Every verse of the book as shown with accents, in the book's order.
std::vector<std::u32string> SourceVerses() {
    std::vector<std::u32string> verses;
    for (size_t book = 0; book < kCanonBookCount; ++book) {
        std::ifstream file(kSource / (std::string(kCanonBooks[book].SourceName) + ".xml"), std::ios::binary);
        const std::string xml((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (size_t at = xml.find("<verse "); at != std::string::npos; at = xml.find("<verse ", at + 1)) {
            const size_t end = xml.find("</verse>", at);
            verses.push_back(ShownText(xml, xml.find('>', at) + 1, end));
        }
    }
    return verses;
}

class PointedBook : public BuiltBookTest {
protected:
    // The article's bytes as loaded, with their readable size.
    std::vector<uint8_t> Article(int number) {
        uint32_t length = 0;
        uint8_t* bytes = LoadRecord(number, nullptr, &length);
        EXPECT_NE(bytes, nullptr);
        if (!bytes) return {};
        std::vector<uint8_t> article(bytes, bytes + length + kRecordTerminators);
        PlainFree(bytes);
        return article;
    }
};

std::u32string Composed(const std::vector<uint8_t>& article, const ArticleMarks& marks, int32_t first,
                        int32_t end, uint32_t level) {
    std::u16string units;
    std::vector<int32_t> unitBytes;
    ComposeMarkedRun(article.data(), marks, first, end, level, &units, &unitBytes);
    return std::u32string(units.begin(), units.end());
}

}  // namespace

TEST_F(PointedBook, EveryVerseReadsAsTheSourceWritesItAtBothLevels) {
    if (!std::filesystem::is_directory(kSource)) GTEST_SKIP() << "the book's source is not unpacked here";
    const std::vector<std::u32string> expected = SourceVerses();
    ASSERT_EQ(expected.size(), 23213u);
    size_t verse = 0;
    int qereShown = 0;
    for (int number = 1; number <= kArticleCount; ++number) {
        const std::vector<uint8_t> article = Article(number);
        ArticleMarks* marks = LoadArticleMarks(uint16_t(number), article.data(), uint32_t(article.size()));
        ASSERT_NE(marks, nullptr) << "article " << number << " has no marks that fit it";
        // Blocks: the title, the verse range, then one verse each.
        size_t offset = 0;
        for (int block = 0; article[offset] != 0; ++block) {
            const int32_t first = int32_t(offset + 2);
            int32_t end = first;
            while (article[size_t(end)] != 0) ++end;
            if (block < 2) {
                EXPECT_FALSE(HasMarksAt(marks, first)) << "article " << number << "'s heading carries marks";
            } else {
                ASSERT_LT(verse, expected.size());
                const std::u32string shown = Composed(article, *marks, first, end, kShowPointsAndAccents);
                const std::u32string text = shown.substr(shown.find(U' ') + 1);   // after its number
                EXPECT_EQ(ToUtf8(text), ToUtf8(expected[verse])) << "article " << number << ", verse block " << block;
                const std::u32string pointed = Composed(article, *marks, first, end, kShowPoints);
                EXPECT_EQ(ToUtf8(pointed.substr(pointed.find(U' ') + 1)), ToUtf8(PointsOnly(expected[verse])));
                qereShown += int(std::count(text.begin(), text.end(), U'['));

                // Under the marks, the letters are the article's own: each
                // qere (a space and its brackets) and every mark taken out.
                const std::u32string points = Composed(article, *marks, first, end, kShowPoints);
                std::u32string letters;
                for (size_t i = 0; i < points.size(); ++i) {
                    if (points[i] == U' ' && i + 1 < points.size() && points[i + 1] == U'[') {
                        i = points.find(U']', i);
                        continue;
                    }
                    const char32_t c = points[i];
                    if (c < kMarkBase || c > kMarkBase + kLastMarkValue || IsWordSign(c)) letters += c;
                }
                std::u32string stored;
                for (int32_t byte = end - 1; byte >= first; --byte) {
                    const uint8_t code = article[size_t(byte)];
                    stored += code == '-' ? kMaqaf : code == ':' ? kSofPasuq
                              : code >= 0x61 && code <= 0x7B ? char32_t(0x05D0 + code - 0x61) : char32_t(code);
                }
                EXPECT_EQ(ToUtf8(letters), ToUtf8(stored)) << "article " << number << ", verse block " << block;
                ++verse;
            }
            offset = size_t(end) + 1;
        }
        delete marks;
    }
    EXPECT_EQ(verse, expected.size());
    EXPECT_EQ(qereShown, 1260 - 6) << "every qere but the six empty readings";
}
