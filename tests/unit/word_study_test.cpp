// A word's study over the whole built book: the words records against a
// second reading of the source XML made here (its own scan of the tags), the
// morphology codes in words against a table written from the code tables'
// documentation, the study of single words as a reader meets them, and the
// lemma query's lists. Skipped where the build made no book.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "store/shown_marks.h"
#include "study/article_words.h"
#include "study/lemma_index.h"
#include "study/morphology_words.h"
#include "study/word_study.h"
#include "tests/unit/built_book_records.h"
#include "tools/book/book_canon.h"
#include "verses/book_hits.h"
#include "view/article_marks.h"
#include "view/letter_codes.h"

namespace {

// Each book's XML is read from this folder as its SourceName plus ".xml".
const std::filesystem::path kSource = std::filesystem::path(ORVENDEL_BOOK_BUILD_DIR) / "book-source/package/wlc";

// Returns the value of name="..." in tag, or empty when the tag has no such attribute. The search
// includes the leading space, so a name that only ends another attribute's name does not match.
// start skips the space, the name and the =" characters: for "lemma", " lemma=\"" is 8 characters,
// 5 + 3. A value with no closing quote runs to the end of the tag.
std::string Attribute(const std::string& tag, const std::string& name) {
    const size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return {};
    const size_t start = at + name.size() + 3;
    return tag.substr(start, tag.find('"', start) - start);
}

// One <w> tag as the source gives it: its lemma and morph attributes, and for the qere readings
// also the pointed text between the tag and </w>. For written words Text stays empty.
struct SourceAnalysis {
    std::string Lemma, Morph, Text;
};

// Every written word of the book (the <w> tags outside the notes), in order,
// and into readings the words of the qere readings (the <w> tags inside them).
std::vector<SourceAnalysis> SourceWords(std::vector<SourceAnalysis>* readings) {
    std::vector<SourceAnalysis> words;
    // Books are read in kCanonBooks order and words are pushed in file order, so the list lines up
    // with the records walked article by article in the first test. A file that fails to open
    // reads as empty and adds no words, and the total count in that test then fails.
    for (size_t book = 0; book < kCanonBookCount; ++book) {
        std::ifstream file(kSource / (std::string(kCanonBooks[book].SourceName) + ".xml"), std::ios::binary);
        const std::string xml((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        size_t at = 0;
        // Walks from tag to tag. Each pass finds the next '<' and leaves at on that tag's '>', or,
        // for a note, on its closing tag.
        while ((at = xml.find('<', at)) != std::string::npos) {
            // A note's <w> tags are the qere readings. They go to readings with their text and
            // never to words, so each written word keeps its place in the sequence.
            if (xml.compare(at, 5, "<note") == 0) {
                const size_t end = xml.find("</note>", at);
                // The test w < end also stops the loop when no further "<w " is found, because
                // npos is larger than any end that was found.
                for (size_t w = xml.find("<w ", at); w < end; w = xml.find("<w ", w + 1)) {
                    const size_t tagEnd = xml.find('>', w);
                    const std::string tag = xml.substr(w, tagEnd - w);
                    readings->push_back(SourceAnalysis{Attribute(tag, "lemma"), Attribute(tag, "morph"),
                                                       xml.substr(tagEnd + 1, xml.find("</w>", tagEnd) - tagEnd - 1)});
                }
                // Resumes at </note>. The next pass sees it as an ordinary tag and moves past its
                // '>'.
                at = end;
                continue;
            }
            const size_t end = xml.find('>', at);
            // The space in "<w " means only word tags match here, and no other tag whose name
            // begins with w.
            if (xml.compare(at, 3, "<w ") == 0) {
                const std::string tag = xml.substr(at, end - at);
                words.push_back(SourceAnalysis{Attribute(tag, "lemma"), Attribute(tag, "morph"), {}});
            }
            at = end;
        }
    }
    return words;
}

// A lemma as the records keep it: prefix letters and numbers without their augments.
std::vector<LemmaPart> SourceLemma(const std::string& lemma) {
    // Splits the lemma on '/'. A one-character part at or above 'a' is a prefix letter with number
    // 0. Any other part goes through stoi, which reads the leading digits and stops at the first
    // character that is not a digit, so a trailing augment is dropped. For example, "b/7225" gives
    // {b, 0} and then {0, 7225}. Every part must be a prefix letter or start with digits.
    std::vector<LemmaPart> parts;
    size_t start = 0;
    while (true) {
        const size_t slash = lemma.find('/', start);
        // When no slash is left, npos as the length takes the rest of the string.
        const std::string part = lemma.substr(start, slash == std::string::npos ? slash : slash - start);
        if (part.size() == 1 && part[0] >= 'a') parts.push_back(LemmaPart{part[0], 0});
        else parts.push_back(LemmaPart{0, uint16_t(std::stoi(part))});
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

// Each test gets the whole book's text and its verse index, loaded in SetUp.
class WordStudyBook : public BuiltBookTest {
protected:
    void SetUp() override {
        BuiltBookTest::SetUp();
        // When the base class has marked the test skipped because no book was built, nothing is
        // loaded.
        if (IsSkipped()) return;
        ASSERT_TRUE(LoadBookText(&text_));
        index_ = BookVerseIndex();
        ASSERT_NE(index_, nullptr);
    }
    // The study of the word at place in the article's reading order.
    WordStudy Study(uint16_t article, size_t place, uint32_t level) {
        // Study reloads the article's words and marks on every call, so a loop over places repeats
        // that work. words.Words.at(place) throws for a place past the article's last word. marks
        // is owned here and freed when Study returns, after StudyWord has used it.
        ArticleWords words;
        EXPECT_TRUE(LoadArticleWords(article, ArticleTextOf(text_, article), ArticleSizeOf(text_, article), &words));
        std::unique_ptr<ArticleMarks> marks(LoadArticleMarks(article, ArticleTextOf(text_, article), ArticleSizeOf(text_, article)));
        WordStudy study;
        EXPECT_TRUE(StudyWord(*index_, article, ArticleTextOf(text_, article), words, words.Words.at(place),
                              marks.get(), level, &study));
        return study;
    }
    // The whole book's text. Every article lookup through ArticleTextOf and ArticleSizeOf reads
    // from it.
    BookText text_;
    const VerseIndex* index_ = nullptr;
};

// Encodes each UTF-16 unit on its own into one, two or three bytes. For example, U+05D0 is below
// 0x800 and becomes 0xC0|0x17 and 0x80|0x10, the bytes D7 90. Both sides of a comparison pass
// through it, so the UTF-8 Hebrew literals compare with StudyText's UTF-16 output.
std::string Utf8(const std::u16string& units) {
    std::string out;
    for (char16_t c : units) {
        if (c < 0x80) out += char(c);
        else if (c < 0x800) out += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
        else out += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    }
    return out;
}

}  // namespace

TEST_F(WordStudyBook, EveryWordsLemmaAndCodeIsTheSourcesAndEveryLemmaListsItsWords) {
    std::vector<SourceAnalysis> readings;
    const std::vector<SourceAnalysis> source = SourceWords(&readings);
    // The total of written words and qere readings together. A missing or unreadable source file
    // changes this total.
    ASSERT_EQ(source.size() + readings.size(), 306785u);
    // read walks readings in step with the records' qere readings, so both must come in the same
    // order.
    size_t read = 0;
    const MorphCodes* codes = BookMorphCodes();
    ASSERT_NE(codes, nullptr);
    // codes->Codes turns an analysis's Code index back into its morphology string.
    ASSERT_EQ(codes->Codes.size(), 3481u);
    std::map<uint16_t, uint32_t> sourceCounts;   // words per number, a number once a word
    size_t at = 0;
    // Articles are taken in order and at moves one source word per placed word. A word missing or
    // added anywhere shifts every later comparison.
    for (uint16_t article = 1; article <= kArticleCount; ++article) {
        ArticleWords words;
        ASSERT_TRUE(LoadArticleWords(article, ArticleTextOf(text_, article), ArticleSizeOf(text_, article), &words))
            << "article " << article;
        for (const PlacedWord& word : words.Words) {
            ASSERT_LT(at, source.size());
            const AnalysedWord analysis = AnalysisOf(words, word, *codes);
            const SourceAnalysis& expected = source[at++];
            // The failure message gives a 1-based position, because at has already been
            // incremented.
            ASSERT_EQ(codes->Codes[analysis.Code], expected.Morph) << "word " << at;
            const std::vector<LemmaPart> lemma = SourceLemma(expected.Lemma);
            // The sizes are asserted first so that analysis.Lemma[k] below stays in range.
            ASSERT_EQ(analysis.Lemma.size(), lemma.size()) << expected.Lemma;
            for (const AnalysedWord& qere : analysis.Qere) {
                ASSERT_LT(read, readings.size());
                EXPECT_EQ(codes->Codes[qere.Code], readings[read].Morph);
                EXPECT_EQ(qere.PointedText, readings[read].Text);
                EXPECT_EQ(qere.Lemma.size(), SourceLemma(readings[read++].Lemma).size());
            }
            // seen counts a word once under a number even if its lemma names that number twice.
            // Prefix parts have number 0 and are never counted.
            std::vector<uint16_t> seen;
            for (size_t k = 0; k < lemma.size(); ++k) {
                EXPECT_EQ(analysis.Lemma[k].Prefix, lemma[k].Prefix) << expected.Lemma;
                EXPECT_EQ(analysis.Lemma[k].Number, lemma[k].Number) << expected.Lemma;
                if (lemma[k].Number && std::find(seen.begin(), seen.end(), lemma[k].Number) == seen.end()) {
                    seen.push_back(lemma[k].Number);
                    ++sourceCounts[lemma[k].Number];
                }
            }
        }
    }
    EXPECT_EQ(at, source.size());
    EXPECT_EQ(read, readings.size()) << "every qere reading with its ketiv";

    // Find All Forms lists as many words of each lemma as the source has.
    const LemmaIndex* lemmas = BookLemmaIndex(text_);
    // Firsts[n] and Firsts[n + 1] bound the words of lemma n, so their difference is its count:
    // for lemma 1254 it is Firsts[1255] - Firsts[1254].
    ASSERT_NE(lemmas, nullptr);
    size_t listed = 0;
    // The test number + 1 < size keeps Firsts[number + 1] in range. Number 0 is never read.
    for (uint32_t number = 1; number + 1 < lemmas->Firsts.size(); ++number) {
        const uint32_t count = lemmas->Firsts[number + 1] - lemmas->Firsts[number];
        // count() is checked before operator[]. Otherwise operator[] would insert a zero entry and
        // grow sourceCounts before the size check below.
        EXPECT_EQ(count, sourceCounts.count(uint16_t(number)) ? sourceCounts[uint16_t(number)] : 0u) << "H" << number;
        listed += count != 0;
    }
    // Equal sizes also mean the source has no number outside the index's range, which the loop
    // above never visits.
    EXPECT_EQ(listed, sourceCounts.size());
    // This comes after the size check, so the entry operator[] may insert here cannot affect that
    // check.
    EXPECT_GT(sourceCounts[853], 10000u);

    // Every morpheme of every code reads in words.
    for (const std::string& code : codes->Codes)
        for (const std::string& morpheme : CodeMorphemes(code)) {
            if (morpheme.empty()) continue;   // Ezra 5:8's "AC/Ncmpc/"
            std::string words;
            // code[0] is passed with each morpheme as the language letter, so the morpheme is read
            // in its own language's table.
            EXPECT_TRUE(MorphemeInWords(code[0], morpheme, &words)) << code;
        }
}

// Written from the code tables of the source's documentation, a line each.
TEST(MorphologyWords, CodesReadInTheTablesWords) {
    // Each code must split into exactly one morpheme, read with the code's first letter as the
    // language. A letter x gives no words, so "HNxxxa" reads as "noun absolute" and "HPdxbp" as
    // "pronoun demonstrative both plural".
    const std::vector<std::pair<std::string, std::string>> table = {
        {"HVqp3ms", "verb qal perfect third masculine singular"},
        {"HNcfsa", "noun common feminine singular absolute"},
        {"HR", "preposition"},
        {"HRd", "preposition definite article"},
        {"HTd", "particle definite article"},
        {"HSp3ms", "suffix pronominal third masculine singular"},
        {"HSd", "suffix directional he"},
        {"HC", "conjunction"},
        {"HD", "adverb"},
        {"HAamsa", "adjective adjective masculine singular absolute"},
        {"HAcbsc", "adjective cardinal number both singular construct"},
        {"HAgmpa", "adjective gentilic masculine plural absolute"},
        {"HAofsa", "adjective ordinal number feminine singular absolute"},
        {"HNp", "noun proper name"},
        {"HNgmsa", "noun gentilic masculine singular absolute"},
        {"HNcmdc", "noun common masculine dual construct"},
        {"HNxxxa", "noun absolute"},
        {"HPp1cs", "pronoun personal first common singular"},
        {"HPdxbp", "pronoun demonstrative both plural"},
        {"HPi", "pronoun interrogative"},
        {"HPf", "pronoun indefinite"},
        {"HPr", "pronoun relative"},
        {"HTa", "particle affirmation"}, {"HTe", "particle exhortation"}, {"HTi", "particle interrogative"},
        {"HTj", "particle interjection"}, {"HTm", "particle demonstrative"}, {"HTn", "particle negative"},
        {"HTo", "particle direct object marker"}, {"HTr", "particle relative"},
        {"HSh", "suffix paragogic he"}, {"HSn", "suffix paragogic nun"},
        {"HVqq3ms", "verb qal sequential perfect third masculine singular"},
        {"HVqi3ms", "verb qal imperfect third masculine singular"},
        {"HVqw3ms", "verb qal sequential imperfect third masculine singular"},
        {"HVqh1cs", "verb qal cohortative first common singular"},
        {"HVqj3ms", "verb qal jussive third masculine singular"},
        {"HVqv2ms", "verb qal imperative second masculine singular"},
        {"HVqrmsa", "verb qal participle active masculine singular absolute"},
        {"HVqsfpc", "verb qal participle passive feminine plural construct"},
        {"HVqa", "verb qal infinitive absolute"},
        {"HVqc", "verb qal infinitive construct"},
        {"AVhp3ms", "verb haphel perfect third masculine singular"},
        {"ANcmsd", "noun common masculine singular determined"},
    };
    // The one-morpheme assertion comes first so that morphemes[0] is always present.
    for (const auto& [code, expected] : table) {
        const std::vector<std::string> morphemes = CodeMorphemes(code);
        ASSERT_EQ(morphemes.size(), 1u);
        std::string words;
        EXPECT_TRUE(MorphemeInWords(code[0], morphemes[0], &words)) << code;
        EXPECT_EQ(words, expected) << code;
    }
    // Every stem of both tables, in the documentation's order.
    const char* hebrew[][2] = {{"q", "qal"}, {"N", "niphal"}, {"p", "piel"}, {"P", "pual"}, {"h", "hiphil"},
        {"H", "hophal"}, {"t", "hithpael"}, {"o", "polel"}, {"O", "polal"}, {"r", "hithpolel"}, {"m", "poel"},
        {"M", "poal"}, {"k", "palel"}, {"K", "pulal"}, {"Q", "qal passive"}, {"l", "pilpel"}, {"L", "polpal"},
        {"f", "hithpalpel"}, {"D", "nithpael"}, {"j", "pealal"}, {"i", "pilel"}, {"u", "hothpaal"},
        {"c", "tiphil"}, {"v", "hishtaphel"}, {"w", "nithpalel"}, {"y", "nithpoel"}, {"z", "hithpoel"}};
    const char* aramaic[][2] = {{"q", "peal"}, {"Q", "peil"}, {"u", "hithpeel"}, {"p", "pael"}, {"P", "ithpaal"},
        {"M", "hithpaal"}, {"a", "aphel"}, {"h", "haphel"}, {"s", "saphel"}, {"e", "shaphel"}, {"H", "hophal"},
        {"i", "ithpeel"}, {"t", "hishtaphel"}, {"v", "ishtaphel"}, {"w", "hithaphel"}, {"o", "polel"},
        {"z", "ithpoel"}, {"r", "hithpolel"}, {"f", "hithpalpel"}, {"b", "hephal"}, {"c", "tiphel"},
        {"m", "poel"}, {"l", "palpel"}, {"L", "ithpalpel"}, {"O", "ithpolel"}, {"G", "ittaphal"}};
    // The same letter names different stems in the two tables: q is qal for 'H' and peal for 'A'.
    // The language letter therefore picks the table. Each stem is set in a fixed "V?p3ms" frame,
    // so only the stem's word can differ from the expected line.
    for (const auto& stem : hebrew) {
        std::string words;
        EXPECT_TRUE(MorphemeInWords('H', std::string("V") + stem[0] + "p3ms", &words));
        EXPECT_EQ(words, std::string("verb ") + stem[1] + " perfect third masculine singular");
    }
    for (const auto& stem : aramaic) {
        std::string words;
        EXPECT_TRUE(MorphemeInWords('A', std::string("V") + stem[0] + "p3ms", &words));
        EXPECT_EQ(words, std::string("verb ") + stem[1] + " perfect third masculine singular");
    }
    std::string words;
    // A letter the tables lack makes the whole morpheme fail, rather than dropping just that
    // letter.
    EXPECT_FALSE(MorphemeInWords('H', "Vqp3ms?", &words)) << "a letter not in the tables";
}

TEST_F(WordStudyBook, AWordsStudyAndItsClipboardTextAsAReaderMeetsThem) {
    // Genesis 1:1, its second word, with points and accents.
    const WordStudy created = Study(1, 1, kShowPointsAndAccents);
    EXPECT_EQ(StudiedLemma(created), 1254);
    // The copied text has a heading line with the word and its verse, then CRLF and one
    // tab-separated line per morpheme. Each line holds the pointed word, the H number, the lemma
    // form, the code, the parsing and the definition.
    const std::u16string expected =
        u"\u05d1\u05bc\u05b8\u05e8\u05b8\u05a3\u05d0 (\u05d1\u05e8\u05d0\u05e9\u05d9\u05ea \u05d0, \u05d0)\r\n"
        u"\u05d1\u05bc\u05b8\u05e8\u05b8\u05a3\u05d0\tH1254\t\u05d1\u05bc\u05b8\u05e8\u05b8\u05d0\tHVqp3ms\t"
        u"verb qal perfect third masculine singular\t(absolutely) to create; (qualified) to cut down (a wood), "
        u"select, feed (as formative processes)";
    EXPECT_EQ(Utf8(StudyText(created)), Utf8(expected));
    ASSERT_NE(created.Morphemes[0].Entry, nullptr);
    EXPECT_EQ(created.Morphemes[0].Entry->Transliteration, "bârâʼ");
    EXPECT_EQ(created.Morphemes[0].Entry->Pronunciation, "baw-raw'");

    // The first word, a prefix and its noun; letters alone at Letters.
    const WordStudy beginning = Study(1, 0, kShowLetters);
    // At the Letters level, the first word splits into a prefix and a noun. The prefix is named
    // through PrefixParticleName.
    ASSERT_EQ(beginning.Morphemes.size(), 2u);
    EXPECT_EQ(Utf8(beginning.Morphemes[0].Text), "ב");
    EXPECT_EQ(Utf8(PrefixParticleName(beginning.Morphemes[0].Prefix)), "ב preposition");
    EXPECT_EQ(Utf8(beginning.Morphemes[1].Text), "ראשית");
    EXPECT_EQ(beginning.Morphemes[1].Number, 7225);
    EXPECT_EQ(beginning.Morphemes[1].Parsing, "noun common feminine singular absolute");
    // rfind at position 0 can only match at the start, so this checks how the text begins. The
    // prefix's line has an empty number field, because a prefix carries no H number.
    EXPECT_EQ(Utf8(StudyText(beginning)).rfind("בראשית (בראשית א, א)\r\nב\t\tב\tHR\tpreposition\t\r\nראשית\tH7225\t", 0), 0u);

    // Genesis 1:11 "עֵ֚שֶׂב מַזְרִ֣יעַ זֶ֔רַע": words either side of a maqaf are
    // words of their own: the article's every word has a lemma, none spans one.
    ArticleWords words;
    ASSERT_TRUE(LoadArticleWords(1, ArticleTextOf(text_, 1), ArticleSizeOf(text_, 1), &words));
    // First and Last are inclusive offsets into the article text. None of them may hold the '-'
    // that the text uses for a maqaf.
    for (const PlacedWord& word : words.Words)
        for (int32_t at = word.First; at <= word.Last; ++at) ASSERT_NE(ArticleTextOf(text_, 1)[at], '-');

    // A word with a pronominal suffix: the suffix has its parsing alone.
    bool suffixSeen = false, qereSeen = false;
    // The scan covers at most articles 1 to 40 and stops as soon as both kinds of word have been
    // found. Each Study call reloads the article.
    for (uint16_t article = 1; article <= 40 && !(suffixSeen && qereSeen); ++article) {
        ArticleWords all;
        ASSERT_TRUE(LoadArticleWords(article, ArticleTextOf(text_, article), ArticleSizeOf(text_, article), &all));
        for (size_t place = 0; place < all.Words.size(); ++place) {
            const WordStudy study = Study(article, place, kShowPoints);
            const MorphemeStudy& last = study.Morphemes.back();
            // Code begins with the language letter, so substr(1) passes the rest to
            // IsSuffixMorpheme. The word must have three morphemes, with a prefix first and a
            // suffix last.
            if (!suffixSeen && study.Morphemes.size() == 3 && study.Morphemes[0].Prefix && IsSuffixMorpheme(last.Code.substr(1))) {
                suffixSeen = true;
                EXPECT_EQ(last.Number, 0);
                EXPECT_EQ(last.Entry, nullptr);
                EXPECT_EQ(last.Parsing.rfind("suffix ", 0), 0u);
                // The middle morpheme has a dictionary entry, unlike the suffix after it.
                EXPECT_NE(study.Morphemes[1].Entry, nullptr);
            }
            if (!qereSeen && !study.Qere.empty()) {
                qereSeen = true;
                const std::string text = Utf8(StudyText(study));
                // The qere part appears in the copied text under its own קרי line, set between
                // CRLFs.
                EXPECT_NE(text.find("\r\nקרי\r\n"), std::string::npos) << text;
                EXPECT_FALSE(study.Qere[0].Text.empty());
                EXPECT_NE(study.Qere.back().Entry, nullptr);
            }
        }
    }
    EXPECT_TRUE(suffixSeen && qereSeen);
}

TEST_F(WordStudyBook, LemmaQueriesListEveryFormAndSayWhatIsWrong) {
    HitList list;
    std::string status;
    // The leading "=" makes this a lemma query. Without it the call returns false, as the last
    // line shows.
    ASSERT_TRUE(RunLemmaQuery(text_, *index_, u"=1254", kUnicodeBase, &list, &status));
    const LemmaIndex* lemmas = BookLemmaIndex(text_);
    ASSERT_NE(lemmas, nullptr);
    // There is one hit per word of lemma 1254, the same count the lemma index holds.
    EXPECT_EQ(list.Hits.size(), lemmas->Firsts[1255] - lemmas->Firsts[1254]);
    EXPECT_EQ(status, HitCountText(list));
    // The first is Genesis 1:1's, the whole word.
    ASSERT_FALSE(list.Hits.empty());
    EXPECT_EQ(list.Hits[0].Article, 1);
    EXPECT_EQ(list.Hits[0].Length, 3);
    EXPECT_EQ(list.Books.front().Book, 0);

    // Letters typed on the mapped keyboard (at the Latin base), compared
    // without points: ברא is H1254's alone; דבר names four lemmas (the verb,
    // the word, the pestilence, the pasture), each word once.
    const auto latin = [](std::initializer_list<int> letters) {
        // Builds "=" followed by one character per letter, each being kLatinBase plus that
        // letter's offset, as the mapped keyboard types them.
        std::u16string typed = u"=";
        for (int letter : letters) typed += char16_t(kLatinBase + letter);
        return typed;
    };
    HitList spelled;
    ASSERT_TRUE(RunLemmaQuery(text_, *index_, latin({1, 24, 0}), kLatinBase, &spelled, &status));
    // Spelled without points, the three letters find exactly the hits of =1254.
    EXPECT_EQ(spelled.Hits.size(), list.Hits.size());
    ASSERT_TRUE(RunLemmaQuery(text_, *index_, latin({3, 1, 24}), kLatinBase, &spelled, &status));
    // speak and word are the word counts of H1696 and H1697. Having more hits than both together
    // shows that the other two lemmas add words.
    const size_t speak = lemmas->Firsts[1697] - lemmas->Firsts[1696], word = lemmas->Firsts[1698] - lemmas->Firsts[1697];
    EXPECT_GT(spelled.Hits.size(), speak + word);
    EXPECT_NE(status.find(" of 4 lemmas"), std::string::npos) << status;
    // Hits rise by article, and within an article no two neighbours end at the same place, so no
    // word is listed twice.
    for (size_t i = 1; i < spelled.Hits.size(); ++i)
        ASSERT_TRUE(spelled.Hits[i - 1].Article < spelled.Hits[i].Article ||
                    (spelled.Hits[i - 1].Article == spelled.Hits[i].Article && spelled.Hits[i - 1].Last != spelled.Hits[i].Last));

    // An unknown lemma still succeeds, with an empty list and a status that says why.
    ASSERT_TRUE(RunLemmaQuery(text_, *index_, u"=9999", kUnicodeBase, &list, &status));
    EXPECT_TRUE(list.Hits.empty());
    EXPECT_EQ(status, "No word has the lemma H9999");
    // Letters without "=" are not a lemma query, so the call fails.
    EXPECT_FALSE(RunLemmaQuery(text_, *index_, u"ברא", kUnicodeBase, &list, &status));
}
