/*
 * Builds the study of one placed word: the word as the article shows it, its verse reference, and
 * a row per morpheme. Each row pairs a morpheme of the word's morphology code with a lemma part
 * and that part's dictionary entry. Each morpheme's text is cut from the article's bytes, working
 * back from the word's last byte by the letter counts of the analysis. A qere reading's rows are
 * built the same way, from its pointed text split at '/'. The study can also become tab-separated
 * lines for the clipboard, and its lemma number feeds Find All Forms.
 */
#include "study/word_study.h"

#include "platform/utf8_text.h"
#include "study/morphology_words.h"
#include "verses/verse_reference.h"
#include "view/article_marks.h"
#include "view/letter_codes.h"
#include "view/mark_codes.h"

namespace {

constexpr char16_t kQereLine[] = u"\u05e7\u05e8\u05d9";   // קרי

struct Particle {
    char Prefix;
    const char16_t* Name;
};
// Each name is the Hebrew letter, a space, then the Latin name; callers take the letter as the
// first unit and the name from the third.
constexpr Particle kParticles[] = {
    {'b', u"\u05d1 preposition"}, {'k', u"\u05db preposition"}, {'l', u"\u05dc preposition"},
    {'m', u"\u05de preposition"}, {'c', u"\u05d5 conjunction"}, {'d', u"\u05d4 article"},
    {'i', u"\u05d4 interrogative"}, {'s', u"\u05e9 relative"}};

// The article's bytes [first, last] read as shown: with the marks of the
// level where the block carries them (what follows the word, a qere or a
// paseq, left out), else the letters.
std::u16string ShownBytes(const uint8_t* text, const ArticleMarks* marks, uint32_t level, int32_t first,
                          int32_t last) {
    std::u16string units;
    // The marked form is used only when the level shows more than letters and the block has marks
    // at the word's first byte.
    if (marks && (level & kMarksShownMask) != kShowLetters && HasMarksAt(marks, first)) {
        std::vector<int32_t> unitBytes;
        ComposeMarkedRun(text, *marks, first, last + 1, level & ~kWindows1255Positions, &units, &unitBytes);
        const size_t inserted = units.find(u' ');
        if (inserted != std::u16string::npos) units.resize(inserted);
        return units;
    }
    // Built from the word's last byte down to its first, the same direction StudyWord cuts the
    // morphemes.
    for (int32_t at = last; at >= first; --at) units += UnicodeLetter(text[at]);
    return units;
}

// Meteg, paseq and reversed nun count as accents here, so the points level drops them along with
// the cantillation range.
bool IsAccent(char16_t unit) {
    return (unit >= kFirstAccent && unit <= kLastAccent) || unit == kMeteg || unit == kPaseq || unit == kReversedNun;
}

// A reading's pointed text at the level.
std::u16string ShownReading(const std::u16string& pointed, uint32_t level) {
    std::u16string units;
    for (char16_t unit : pointed) {
        const bool letter = unit >= 0x05D0 && unit <= 0x05EA;
        // The letters level keeps only the letters from alef to tav; the points level drops
        // accents but keeps vowels; any other level keeps every unit.
        if ((level & kMarksShownMask) == kShowLetters && !letter) continue;
        if ((level & kMarksShownMask) == kShowPoints && IsAccent(unit)) continue;
        units += unit;
    }
    return units;
}

// Pairs the lemma's parts with the morphemes: one each when they are as
// many, else the morphemes other than suffixes take the parts from the last
// back (the source gives some words fewer or more parts than morphemes).
std::vector<LemmaPart> LemmaOfMorphemes(const std::vector<std::string>& morphemes, const std::vector<LemmaPart>& lemma) {
    // Morphemes left unpaired get a zero prefix and number, and so no lemma.
    std::vector<LemmaPart> paired(morphemes.size(), LemmaPart{0, 0});
    // When the counts match, suffixes also get parts.
    if (lemma.size() == morphemes.size()) return lemma;
    size_t part = lemma.size();
    // Morphemes R, Ncfsa and Sp3ms with parts b and 1234: the suffix is skipped, Ncfsa takes 1234
    // and R takes b. Extra parts at the front are dropped, and extra morphemes at the front stay
    // unpaired.
    for (size_t m = morphemes.size(); m-- > 0 && part > 0;)
        if (!IsSuffixMorpheme(morphemes[m])) paired[m] = lemma[--part];
    return paired;
}

void AddMorphemes(const MorphCodes& codes, const AnalysedWord& analysis, const std::vector<std::u16string>& texts,
                  std::vector<MorphemeStudy>* rows) {
    const std::string& code = codes.Codes[analysis.Code];
    const std::vector<std::string> morphemes = CodeMorphemes(code);
    const std::vector<LemmaPart> lemma = LemmaOfMorphemes(morphemes, analysis.Lemma);
    for (size_t m = 0; m < morphemes.size(); ++m) {
        // One word of the source ends in an empty morpheme ("AC/Ncmpc/").
        if (morphemes[m].empty()) continue;
        MorphemeStudy row;
        // A morpheme with no text of its own gets an empty one.
        row.Text = m < texts.size() ? texts[m] : std::u16string();
        // The language letter is put back before the morpheme: "H" and "Ncfsa" give "HNcfsa".
        row.Code = code.substr(0, 1) + morphemes[m];
        // A failed reading still keeps the row, with the parsing that could be read.
        MorphemeInWords(code[0], morphemes[m], &row.Parsing);
        // Suffixes take no lemma, no particle and no entry.
        if (!IsSuffixMorpheme(morphemes[m])) {
            row.Prefix = lemma[m].Prefix;
            row.Number = lemma[m].Number;
            if (row.Number) row.Entry = DictionaryEntryOf(row.Number);
        }
        rows->push_back(std::move(row));
    }
}

// The digits are ASCII, so copying them unit by unit gives the same text in UTF-16.
std::u16string NumberText(uint16_t number) {
    const std::string digits = "H" + std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

// Six tab-separated columns: the text, the number, the headword or particle letter, the code, the
// parsing and the explanation.
std::u16string CopyLine(const MorphemeStudy& row) {
    std::u16string line = row.Text + u'\t';
    if (row.Number && !row.Prefix) line += NumberText(row.Number);
    line += u'\t';
    if (row.Prefix) {
        line += PrefixParticleName(row.Prefix).substr(0, 1);
    } else if (row.Entry) {
        line += Utf16OfUtf8(row.Entry->Headword);
    }
    line += u'\t' + Utf16OfUtf8(row.Code) + u'\t' + Utf16OfUtf8(row.Parsing) + u'\t';
    if (row.Entry && !row.Prefix) line += Utf16OfUtf8(row.Entry->Explanation);
    return line;
}

}  // namespace

std::u16string PrefixParticleName(char prefix) {
    for (const Particle& particle : kParticles)
        if (particle.Prefix == prefix) return particle.Name;
    // A prefix not in the table gives its own character alone.
    return std::u16string(1, char16_t(prefix));
}

bool StudyWord(const VerseIndex& index, uint16_t article, const uint8_t* text, const ArticleWords& words,
               const PlacedWord& word, const ArticleMarks* marks, uint32_t level, WordStudy* study) {
    *study = WordStudy{};
    const MorphCodes* codes = BookMorphCodes();
    // Articles are numbered from 1, so article n is index.Articles[n - 1].
    if (!codes || article == 0 || article > index.Articles.size()) return false;
    const AnalysedWord analysis = AnalysisOf(words, word, *codes);
    study->Article = article;
    study->Word = word;
    study->Shown = ShownBytes(text, marks, level, word.First, word.Last);
    const IndexedArticle& placed = index.Articles[article - 1];
    // The reference covers the word's own verse only.
    study->Reference = UnicodeOfLetters(FormatReference(index, VerseSpan{placed.Book, placed.Chapter, word.Verse, word.Verse}));

    // Each morpheme's bytes, reading from the word's last byte down.
    std::vector<std::u16string> texts;
    // Letter counts {1, 3} on word bytes 10 to 13 give texts of byte 13 alone, then bytes 10 to
    // 12.
    int32_t end = word.Last;
    for (uint8_t letters : analysis.MorphemeLetters) {
        texts.push_back(ShownBytes(text, marks, level, end - letters + 1, end));
        end -= letters;
    }
    AddMorphemes(*codes, analysis, texts, &study->Morphemes);
    for (const AnalysedWord& read : analysis.Qere) {
        std::vector<std::u16string> readTexts;
        const std::u16string pointed = Utf16OfUtf8(read.PointedText);
        // Splits at each '/': "a/b" gives "a" and "b", and text with no '/' gives one piece.
        for (size_t start = 0;;) {
            const size_t slash = pointed.find(u'/', start);
            readTexts.push_back(ShownReading(pointed.substr(start, slash == std::u16string::npos ? slash : slash - start), level));
            if (slash == std::u16string::npos) break;
            start = slash + 1;
        }
        AddMorphemes(*codes, read, readTexts, &study->Qere);
    }
    return true;
}

uint16_t StudiedLemma(const WordStudy& study) {
    // The last numbered non-prefix morpheme of the written word wins; the qere's rows are not
    // looked at, and 0 means none.
    uint16_t number = 0;
    for (const MorphemeStudy& row : study.Morphemes)
        if (row.Number && !row.Prefix) number = row.Number;
    return number;
}

std::u16string StudyText(const WordStudy& study) {
    // The heading line is the shown word with its reference, then one CRLF line per row, then the
    // qere label and its rows when there are any.
    std::u16string text = study.Shown + u" (" + study.Reference + u")";
    for (const MorphemeStudy& row : study.Morphemes) text += u"\r\n" + CopyLine(row);
    if (!study.Qere.empty()) {
        text += u"\r\n";
        text += kQereLine;
        for (const MorphemeStudy& row : study.Qere) text += u"\r\n" + CopyLine(row);
    }
    return text;
}
