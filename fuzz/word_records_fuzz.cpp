// Any bytes as a word study's records: the codes table, a dictionary part and
// an article's words record beside an article. Each reader must refuse what
// is malformed, and what it takes must place every word inside the article
// and give each word a study without reading outside either.
//
// The first two input bytes split the rest: the first is the codes' length,
// the second the article's (in fours); then the codes, the article, and the
// words record, which is also read as a dictionary part.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "study/article_words.h"
#include "study/morphology_words.h"
#include "study/study_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t codesLength = data[0];
    const size_t articleLength = size_t(data[1]) * 4;
    data += 2;
    size -= 2;
    if (codesLength + articleLength > size) return 0;
    MorphCodes codes;
    if (ReadMorphCodes(data, uint32_t(codesLength), &codes)) {
        for (const std::string& code : codes.Codes) {
            std::string words;
            for (const std::string& morpheme : CodeMorphemes(code)) MorphemeInWords(code[0], morpheme, &words);
        }
    }
    // The article with the two zero bytes a loaded record ends in.
    std::vector<uint8_t> article(data + codesLength, data + codesLength + articleLength);
    article.resize(article.size() + 2, 0);
    const std::vector<uint8_t> record(data + codesLength + articleLength, data + size);
    std::vector<DictionaryEntry> entries;
    ReadDictionaryPart(record.data(), uint32_t(record.size()), &entries);
    if (codes.Codes.empty()) return 0;
    ArticleWords words;
    if (!ReadArticleWords(article.data(), uint32_t(articleLength), record, codes, &words)) return 0;
    for (const PlacedWord& word : words.Words) {
        if (word.First > word.Last || word.Last >= articleLength) __builtin_trap();
        const AnalysedWord analysis = AnalysisOf(words, word, codes);
        uint32_t letters = 0;
        for (uint8_t count : analysis.MorphemeLetters) letters += count;
        if (letters != uint32_t(word.Last - word.First + 1)) __builtin_trap();
    }
    return 0;
}
