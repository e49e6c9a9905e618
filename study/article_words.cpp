/*
 * Finds the words of an article's verse blocks and pairs each with its entry in the article's
 * words record. WordPlaces scans the text for runs of letter codes. ReadArticleWords walks the
 * record once with a visitor that only sums morpheme letters, storing each entry's offset in its
 * PlacedWord and rejecting the record unless entries and words match one for one. AnalysisOf later
 * walks a single entry again from that offset to build the full analysis.
 */
#include "study/article_words.h"

#include "platform/allocation.h"
#include "store/record_loader.h"
#include "study/study_records.h"
#include "verses/article_verses.h"
#include "view/letter_codes.h"

namespace {

bool IsLetter(uint8_t byte) { return byte >= kFirstLetterCode && byte <= kLastLetterCode; }

}  // namespace

std::vector<PlacedWord> WordPlaces(const uint8_t* text, uint32_t size) {
    std::vector<PlacedWord> places;
    for (const VerseBlock& block : ArticleVerseBlocks(text, size)) {
        // Reading order runs from the string's end: the number, a space,
        // then the words.
        int32_t at = int32_t(block.Start) + block.Length - 1;
        while (at >= block.Start && text[at] != ' ') --at;
        // At starts on the space after the number, or below Start when there is none, and then no
        // word is found.
        for (; at >= block.Start; --at) {
            if (!IsLetter(text[at])) continue;
            const int32_t last = at;
            while (at > block.Start && IsLetter(text[at - 1])) --at;
            // Entry is filled in later by ReadArticleWords.
            places.push_back(PlacedWord{uint16_t(at), uint16_t(last), block.Verse, 0});
        }
    }
    return places;
}

bool ReadWordEntry(const uint8_t* bytes, uint32_t length, uint32_t* at, const MorphCodes& codes,
                   AnalysedWord* analysis) {
    // Fills the word, then each reading in turn.
    struct Filler {
        AnalysedWord* Word;
        AnalysedWord* Filled;
        void Code(uint16_t code) { Filled->Code = code; }
        void Part(LemmaPart part) { Filled->Lemma.push_back(part); }
        void Letters(uint8_t letters) { Filled->MorphemeLetters.push_back(letters); }
        // Each reading appends a qere word and sends the later Code, Part and Text calls to it.
        void Reading() { Filled = &Word->Qere.emplace_back(); }
        void Text(const uint8_t* text, uint32_t count) { Filled->PointedText.assign(reinterpret_cast<const char*>(text), count); }
    } filler{analysis, analysis};
    *analysis = AnalysedWord{};
    return WalkWordEntry(bytes, length, at, codes, false, filler);
}

bool ReadArticleWords(const uint8_t* text, uint32_t size, std::vector<uint8_t> record, const MorphCodes& codes,
                      ArticleWords* words) {
    *words = ArticleWords{};
    std::vector<PlacedWord> places = WordPlaces(text, size);
    struct LetterCount {
        uint32_t Total = 0;
        void Code(uint16_t) {}
        void Part(LemmaPart) {}
        void Letters(uint8_t count) { Total += count; }
        void Reading() {}
        void Text(const uint8_t*, uint32_t) {}
    };
    uint32_t at = 0;
    for (PlacedWord& place : places) {
        // The offset is taken before the walk moves at past the entry.
        place.Entry = at;
        LetterCount count;
        if (!WalkWordEntry(record.data(), uint32_t(record.size()), &at, codes, false, count)) return false;
        // The letters given for all morphemes but the last must fit within the word's bytes.
        if (count.Total > uint32_t(place.Last - place.First + 1u)) return false;
    }
    // Bytes left over after the last word also reject the record; a record too short fails in the
    // walk.
    if (at != record.size()) return false;
    words->Words = std::move(places);
    words->Record = std::move(record);
    return true;
}

bool LoadArticleWords(uint16_t article, const uint8_t* text, uint32_t size, ArticleWords* words) {
    *words = ArticleWords{};
    const MorphCodes* codes = BookMorphCodes();
    if (!codes || !text || article == 0) return false;
    uint32_t length = 0;
    // No status is asked for; length excludes the terminators.
    uint8_t* bytes = LoadRecord(kWordsRecordBase - kRecordIdBase + article, nullptr, &length);
    if (!bytes) return false;
    std::vector<uint8_t> record(bytes, bytes + length);
    PlainFree(bytes);
    return ReadArticleWords(text, size, std::move(record), *codes, words);
}

AnalysedWord AnalysisOf(const ArticleWords& words, const PlacedWord& word, const MorphCodes& codes) {
    AnalysedWord analysis;
    uint32_t at = word.Entry;
    // The result is not checked: ReadArticleWords already walked this entry.
    ReadWordEntry(words.Record.data(), uint32_t(words.Record.size()), &at, codes, &analysis);
    uint32_t letters = 0;
    for (uint8_t count : analysis.MorphemeLetters) letters += count;
    // The last morpheme takes the letters left. Example: a 5-letter word with given counts {2}
    // gets 3 pushed.
    analysis.MorphemeLetters.push_back(uint8_t(word.Last - word.First + 1 - letters));
    return analysis;
}

const PlacedWord* WordAt(const ArticleWords& words, int32_t offset) {
    // A linear scan returning the first word whose span holds offset.
    for (const PlacedWord& word : words.Words)
        if (offset >= word.First && offset <= word.Last) return &word;
    return nullptr;
}
