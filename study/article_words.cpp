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
        for (; at >= block.Start; --at) {
            if (!IsLetter(text[at])) continue;
            const int32_t last = at;
            while (at > block.Start && IsLetter(text[at - 1])) --at;
            places.push_back(PlacedWord{uint16_t(at), uint16_t(last), block.Verse, 0});
        }
    }
    return places;
}

bool ReadWordEntry(const uint8_t* bytes, uint32_t length, uint32_t* at, const MorphCodes& codes, bool reading,
                   AnalysedWord* analysis) {
    uint32_t i = *at;
    if (i + 2 > length) return false;
    const uint16_t head = uint16_t(bytes[i] << 8 | bytes[i + 1]);
    i += 2;
    analysis->Code = head & kWordCodeMask;
    if (analysis->Code >= codes.Codes.size()) return false;
    const uint32_t parts = (head >> kWordLemmaPartsShift) & kWordLemmaPartsMask;
    if (parts == 0 || (reading && (head & kWordHasQere))) return false;
    analysis->Lemma.clear();
    for (uint32_t k = 0; k < parts; ++k) {
        if (i >= length) return false;
        if (bytes[i] & kLemmaNumberFlag) {
            if (i + 2 > length) return false;
            const uint16_t number = uint16_t((bytes[i] & ~kLemmaNumberFlag) << 8 | bytes[i + 1]);
            if (number == 0) return false;
            analysis->Lemma.push_back(LemmaPart{0, number});
            i += 2;
        } else {
            if (bytes[i] < 'a' || bytes[i] > 'z') return false;
            analysis->Lemma.push_back(LemmaPart{char(bytes[i]), 0});
            ++i;
        }
    }
    analysis->MorphemeLetters.clear();
    const uint32_t morphemes = codes.MorphemeCounts[analysis->Code];
    if (!reading) {
        if (i + (morphemes - 1) > length) return false;
        analysis->MorphemeLetters.assign(bytes + i, bytes + i + (morphemes - 1));
        i += morphemes - 1;
    }
    if (reading) {
        analysis->PointedText.clear();
        while (i < length && bytes[i] != 0) analysis->PointedText += char(bytes[i++]);
        if (i >= length) return false;
        ++i;
    }
    analysis->Qere.clear();
    if (head & kWordHasQere) {
        if (i >= length || bytes[i] == 0) return false;
        const uint32_t count = bytes[i++];
        for (uint32_t k = 0; k < count; ++k) {
            AnalysedWord read;
            if (!ReadWordEntry(bytes, length, &i, codes, true, &read)) return false;
            analysis->Qere.push_back(std::move(read));
        }
    }
    *at = i;
    return true;
}

bool ReadArticleWords(const uint8_t* text, uint32_t size, std::vector<uint8_t> record, const MorphCodes& codes,
                      ArticleWords* words) {
    *words = ArticleWords{};
    std::vector<PlacedWord> places = WordPlaces(text, size);
    uint32_t at = 0;
    for (PlacedWord& place : places) {
        place.Entry = at;
        uint32_t letters = 0;
        if (!WalkWordEntry(record.data(), uint32_t(record.size()), &at, codes, false, &letters, [](uint16_t) {}))
            return false;
        if (letters > uint32_t(place.Last - place.First + 1u)) return false;
    }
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
    uint8_t* bytes = LoadRecord(kWordsRecordBase - kRecordIdBase + article, nullptr, &length);
    if (!bytes) return false;
    std::vector<uint8_t> record(bytes, bytes + length);
    PlainFree(bytes);
    return ReadArticleWords(text, size, std::move(record), *codes, words);
}

AnalysedWord AnalysisOf(const ArticleWords& words, const PlacedWord& word, const MorphCodes& codes) {
    AnalysedWord analysis;
    uint32_t at = word.Entry;
    ReadWordEntry(words.Record.data(), uint32_t(words.Record.size()), &at, codes, false, &analysis);
    uint32_t letters = 0;
    for (uint8_t count : analysis.MorphemeLetters) letters += count;
    analysis.MorphemeLetters.push_back(uint8_t(word.Last - word.First + 1 - letters));
    return analysis;
}

const PlacedWord* WordAt(const ArticleWords& words, int32_t offset) {
    for (const PlacedWord& word : words.Words)
        if (offset >= word.First && offset <= word.Last) return &word;
    return nullptr;
}
