/*
 * Reads the OSIS XML of each canonical book with pugixml into SourceBook values. ParseOsisBook
 * finds the book's division and checks that chapters and verses run 1, 2, 3 in order. ParseVerse
 * turns each verse's words into letter codes and keeps, in step with every byte, the marks on it
 * and any text shown after it; EncodeMarks then packs these into the verse's entry string. Qere
 * readings, paseq and reversed nun become inserted text after the letter before them. Every
 * problem is thrown with the place where it was found.
 */
#include "tools/book/book_source.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <pugixml.hpp>

#include "platform/utf8_text.h"
#include "tools/book/book_canon.h"
#include "tools/book/hebrew_letter_codes.h"
#include "view/letter_codes.h"
#include "view/mark_codes.h"

namespace {
// The message is prefixed by its place, such as a verse's osisID, followed by a colon.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// "Gen.1.2" -> the number after the last dot, checked against the book name.
int TrailingNumber(const char* osisId, const std::string& prefix, const std::string& where) {
    const std::string id = osisId;
    // The prefix must match and something must follow it, so "<name>.1.2" with prefix "<name>.1."
    // leaves "2".
    if (id.compare(0, prefix.size(), prefix) != 0 || id.size() == prefix.size())
        Fail(where, "unexpected osisID " + id);
    const std::string digits = id.substr(prefix.size());
    // Only digits pass, so a suffix such as "2a" or a sign is refused before stoi sees it.
    if (digits.find_first_not_of("0123456789") != std::string::npos) Fail(where, "unexpected osisID " + id);
    return std::stoi(digits);
}

// A missing type attribute reads as an empty string in pugixml, which matches no type asked for.
bool IsSeg(const pugi::xml_node& node, const char* type) {
    return std::strcmp(node.name(), "seg") == 0 && std::strcmp(node.attribute("type").value(), type) == 0;
}

// All character data of a word, including letters inside large, small and
// suspended letter marks.
void AppendCharacterData(const pugi::xml_node& node, std::string& utf8) {
    // Elements are descended into, so the letters of nested marks count as word text; comments and
    // other node kinds add nothing.
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            utf8 += child.value();
        else if (child.type() == pugi::node_element)
            AppendCharacterData(child, utf8);
    }
}

std::string WordUtf8(const pugi::xml_node& word) {
    std::string utf8;
    AppendCharacterData(word, utf8);
    return utf8;
}

// A qere reading as it is shown after its ketiv: its words pointed as the
// source points them (the morpheme separators left out), joined by a space
// or a maqaf, a paseq after a word as in the text.
std::u32string QereText(const pugi::xml_node& reading, const std::string& where) {
    std::u32string text;
    // Starting as joined keeps a space off the front; each word then clears it, so the next word
    // gets a space unless a maqaf came between them.
    bool joined = true;
    for (pugi::xml_node child : reading.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string name = child.name();
        if (name == "w") {
            if (!joined) text += U' ';
            for (char32_t point : CodePointsOfUtf8(WordUtf8(child)))
                if (point != U'/') text += point;
            joined = false;
        } else if (IsSeg(child, "x-maqqef")) {
            text += kMaqaf;
            joined = true;
        } else if (IsSeg(child, "x-paseq")) {
            // A paseq adds a space and the sign but leaves joined alone, so a following word still
            // gets its own space.
            text += U' ';
            text += kPaseq;
        } else if (IsSeg(child, "x-sof-pasuq")) {
            text += kSofPasuq;
        } else {
            Fail(where, "unexpected element <" + name + "> in a qere");
        }
    }
    if (text.empty()) Fail(where, "an empty qere");
    return text;
}

// A word's analysis; its morphemes' letters from its text, '/' between them.
SourceWord AnalysedWord(const pugi::xml_node& word, const std::string& where) {
    // A word without them is refused when the study's records are written.
    SourceWord analysed{word.attribute("lemma").value(), word.attribute("morph").value(), {}, {}, {}};
    const std::string text = WordUtf8(word);
    // Each '/' closes a morpheme, so a word without one gives one count and a word with one slash
    // gives two; the last substr with npos takes the rest.
    for (size_t start = 0;;) {
        const size_t slash = text.find('/', start);
        analysed.MorphemeLetters.push_back(
            uint8_t(HebrewToLetterCodes(text.substr(start, slash == std::string::npos ? slash : slash - start)).size()));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return analysed;
}

uint8_t InsertionByte(char32_t point, const std::string& where) {
    // The Unicode letters from alef to tav map in order onto consecutive letter codes starting at
    // kFirstLetterCode.
    if (point >= 0x05D0 && point <= 0x05EA) return uint8_t(kFirstLetterCode + (point - 0x05D0));
    if (point > kMarkBase && point <= kMarkBase + kLastMarkValue) return MarkValue(point);
    if (point == U' ') return kInsertionSpace;
    // Brackets are stored as their own ASCII bytes.
    if (point == U'[' || point == U']') return uint8_t(point);
    Fail(where, "a character a qere cannot hold");
}

// The entries of a verse: one per byte of its text.
std::string EncodeMarks(const std::vector<std::u32string>& marks,
                        const std::vector<std::u32string>& insertions, const std::string& where) {
    std::string entries;
    for (size_t i = 0; i < marks.size(); ++i) {
        const std::u32string& on = marks[i];
        const std::u32string& after = insertions[i];
        // A byte with neither marks nor insertion costs one kNoMarks byte.
        if (on.empty() && after.empty()) {
            entries += char(kNoMarks);
            continue;
        }
        for (size_t k = 0; k < on.size(); ++k) {
            if (on[k] <= kMarkBase || on[k] > kMarkBase + kLastMarkValue) Fail(where, "a mark out of range");
            // The last mark is flagged only when no insertion follows; for example, two marks and
            // a qere give two unflagged marks, kInsertionStart, the reading's bytes and a zero.
            const bool last = k + 1 == on.size() && after.empty();
            entries += char(MarkValue(on[k]) | (last ? kLastMarkFlag : 0));
        }
        if (after.empty()) continue;
        entries += char(kInsertionStart);
        for (char32_t point : after) entries += char(InsertionByte(point, where));
        entries += char(0);
    }
    return entries;
}

// True when the text is only spaces, tabs and line ends, and also for an empty text.
bool IsBlank(const char* text) { return std::strspn(text, " \t\r\n") == std::strlen(text); }

SourceVerse ParseVerse(const pugi::xml_node& verse, int number, const std::string& where) {
    SourceVerse parsed{number, {}, false, {}};
    std::vector<std::u32string> marks;        // per byte of the text
    std::vector<std::u32string> insertions;   // per byte of the text
    // Every byte of Text gets its own marks slot and insertion slot, which keeps the three in step
    // for EncodeMarks.
    auto addByte = [&](char code) {
        parsed.Text += code;
        marks.emplace_back();
        insertions.emplace_back();
    };
    // What follows the text so far (its last letter, or the sof pasuq after
    // it), shown only with marks.
    auto insertAfterLastLetter = [&](const std::u32string& text) {
        if (parsed.Text.empty()) Fail(where, "a sign or reading before the first word");
        // The text is added to the insertion of the last byte so far, which may be a letter, a
        // maqaf or a sof pasuq.
        insertions.back() += text;
    };
    // Starts true so the first word has no space before it; a maqaf sets it again so the next word
    // attaches without a space.
    bool joined = true;             // the next word follows without a space
    bool markAfterLastWord = false;
    for (pugi::xml_node child : verse.children()) {
        if (child.type() == pugi::node_pcdata && !IsBlank(child.value()))
            Fail(where, "text outside a word");
        if (child.type() != pugi::node_element) continue;
        const std::string name = child.name();
        if (name == "w") {
            std::vector<std::u32string> wordMarks;
            // wordMarks is indexed per byte of the returned letter codes, one slot per letter.
            const std::string word = PointedToLetterCodes(WordUtf8(child), &wordMarks);
            if (word.empty()) Fail(where, "a word without letters");
            if (!joined) addByte(' ');
            parsed.Words.push_back(AnalysedWord(child, where));
            for (size_t k = 0; k < word.size(); ++k) {
                addByte(word[k]);
                marks.back() = wordMarks[k];
            }
            joined = false;
            // A later word clears the flag, so a pe or samekh ends the paragraph only when no word
            // follows it in the verse.
            markAfterLastWord = false;
        } else if (IsSeg(child, "x-maqqef")) {
            addByte('-');
            joined = true;
        } else if (IsSeg(child, "x-sof-pasuq")) {
            addByte(':');
        } else if (IsSeg(child, "x-pe") || IsSeg(child, "x-samekh")) {
            markAfterLastWord = true;
        } else if (IsSeg(child, "x-paseq")) {
            insertAfterLastLetter(std::u32string(U" ") + kPaseq);
        } else if (IsSeg(child, "x-reversednun")) {
            insertAfterLastLetter(std::u32string(U" ") + kReversedNun);
        } else if (name == "note") {
            // Notes other than variants are left out without a trace.
            if (std::strcmp(child.attribute("type").value(), "variant") != 0) continue;
            const pugi::xml_node reading = child.find_child_by_attribute("rdg", "type", "x-qere");
            // A word written and not read has an empty reading: nothing follows it.
            if (reading && reading.first_child()) {
                // The reading is shown after the ketiv's last letter as " [reading]", and its
                // words are attached to the verse's last written word with their pointed text.
                insertAfterLastLetter(U" [" + QereText(reading, where) + U"]");
                if (parsed.Words.empty()) Fail(where, "a qere before the first word");
                for (pugi::xml_node read : reading.children("w")) {
                    SourceWord qere = AnalysedWord(read, where);
                    qere.PointedText = WordUtf8(read);
                    parsed.Words.back().Qere.push_back(std::move(qere));
                }
            }
        } else {
            Fail(where, "unexpected element <" + name + " type=\"" + child.attribute("type").value() + "\">");
        }
    }
    if (parsed.Text.empty()) Fail(where, "an empty verse");
    parsed.EndsParagraph = markAfterLastWord;
    // Text, marks and insertions all grew only through addByte, so the entries come out one per
    // byte of Text.
    parsed.Marks = EncodeMarks(marks, insertions, where);
    return parsed;
}
}  // namespace

SourceBook ParseOsisBook(std::string_view xml, size_t canonIndex) {
    const std::string bookName = kCanonBooks[canonIndex].SourceName;
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) Fail(bookName, std::string("malformed XML: ") + result.description());

    const pugi::xpath_node bookDiv =
        document.select_node(("/osis/osisText/div[@type='book'][@osisID='" + bookName + "']").c_str());
    if (!bookDiv) Fail(bookName, "no book division named " + bookName);

    SourceBook book{canonIndex, {}};
    for (pugi::xml_node chapter : bookDiv.node().children("chapter")) {
        const std::string chapterWhere = std::string(bookName) + " " + chapter.attribute("osisID").value();
        const int chapterNumber = TrailingNumber(chapter.attribute("osisID").value(), bookName + ".", chapterWhere);
        // Each chapter's number must equal its position, so the third chapter read must be
        // numbered 3.
        if (chapterNumber != int(book.Chapters.size()) + 1) Fail(chapterWhere, "chapters out of order");
        SourceChapter parsed{chapterNumber, {}};
        const std::string versePrefix = bookName + "." + std::to_string(chapterNumber) + ".";
        for (pugi::xml_node verse : chapter.children("verse")) {
            const std::string verseWhere = verse.attribute("osisID").value();
            const int verseNumber = TrailingNumber(verse.attribute("osisID").value(), versePrefix, verseWhere);
            // Verses are held to the same rule within each chapter, which gives SourceChapter its
            // numbering without gaps.
            if (verseNumber != int(parsed.Verses.size()) + 1) Fail(verseWhere, "verses out of order");
            parsed.Verses.push_back(ParseVerse(verse, verseNumber, verseWhere));
        }
        if (parsed.Verses.empty()) Fail(chapterWhere, "a chapter without verses");
        book.Chapters.push_back(std::move(parsed));
    }
    if (book.Chapters.empty()) Fail(bookName, "a book without chapters");
    return book;
}

std::vector<SourceBook> LoadBookSource(const std::string& directory) {
    std::vector<SourceBook> books;
    // Each file is read whole and parsed with its canon index, so books[i] is canon book i.
    for (size_t i = 0; i < kCanonBookCount; ++i) {
        const std::string path = directory + "/" + kCanonBooks[i].SourceName + ".xml";
        std::ifstream file(path, std::ios::binary);
        if (!file) throw std::runtime_error("cannot read " + path);
        const std::string xml((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        books.push_back(ParseOsisBook(xml, i));
    }
    return books;
}
