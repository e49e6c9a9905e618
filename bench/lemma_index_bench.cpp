// Figures for the word study over the built book (generated/records/, written
// by book_records): decompressing the book's text once, as the first lemma
// query does, as the baseline; building the lemma index from every words
// record beside it, measured in the same run, with the index's memory; the
// commonest lemma's list (H853, about 11,000 words); and one word's study.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "store/record_loader.h"
#include "study/lemma_index.h"
#include "study/study_records.h"
#include "study/word_study.h"
#include "tests/fakes/fake_ports.h"
#include "view/mark_codes.h"

namespace {
// Every record the study reads: the articles, the words records, the codes
// and the dictionary.
std::map<uint16_t, std::vector<uint8_t>> Records() {
    std::map<uint16_t, std::vector<uint8_t>> records;
    const auto add = [&](int id) {
        std::ifstream file(ORVENDEL_BINARY_DIR "/generated/records/" + std::to_string(id) + ".bin", std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (!bytes.empty()) records[uint16_t(id)] = std::move(bytes);
    };
    for (int number = 1; number <= kArticleCount; ++number) {
        add(kRecordIdBase + number);
        add(kWordsRecordBase + number);
    }
    for (int id = kMorphCodesRecordId; id <= kLexiconRecordBase + kMaxLexiconParts; ++id) add(id);
    return records;
}

struct Book {
    ScopedFakePorts Ports;
    BookText Text;
    VerseIndex Index;
    bool Complete = false;
    Book() {
        Ports.Records.Records = Records();
        Complete = LoadBookText(&Text) && BuildVerseIndex(&Index);
    }
};
Book& TheBook() {
    static Book book;
    return book;
}

void BM_DecompressTheBookText(benchmark::State& state) {
    if (!TheBook().Complete) return state.SkipWithError("no book in this build");
    for (auto _ : state) {
        BookText text;
        benchmark::DoNotOptimize(LoadBookText(&text));
    }
}
BENCHMARK(BM_DecompressTheBookText)->Unit(benchmark::kMillisecond);

void BM_BuildLemmaIndex(benchmark::State& state) {
    if (!TheBook().Complete) return state.SkipWithError("no book in this build");
    LemmaIndex lemmas;
    for (auto _ : state) benchmark::DoNotOptimize(BuildLemmaIndex(TheBook().Text, &lemmas));
    state.counters["words"] = double(lemmas.Hits.size());
    state.counters["index_KB"] =
        double(lemmas.Hits.capacity() * sizeof(BookHit) + lemmas.Places.capacity() * 4 + lemmas.Firsts.capacity() * 4) /
        1024.0;
}
BENCHMARK(BM_BuildLemmaIndex)->Unit(benchmark::kMillisecond);

void BM_ListTheCommonestLemma(benchmark::State& state) {
    if (!TheBook().Complete) return state.SkipWithError("no book in this build");
    const LemmaIndex* lemmas = BookLemmaIndex(TheBook().Text);
    HitList list;
    for (auto _ : state) ListLemmaHits(*lemmas, TheBook().Index, {853}, &list);
    state.counters["words"] = double(list.Hits.size());
}
BENCHMARK(BM_ListTheCommonestLemma)->Unit(benchmark::kMicrosecond);

void BM_StudyAWord(benchmark::State& state) {
    if (!TheBook().Complete) return state.SkipWithError("no book in this build");
    const BookText& text = TheBook().Text;
    for (auto _ : state) {
        ArticleWords words;
        LoadArticleWords(1, ArticleTextOf(text, 1), ArticleSizeOf(text, 1), &words);
        WordStudy study;
        StudyWord(TheBook().Index, 1, ArticleTextOf(text, 1), words, words.Words[1], nullptr, kShowLetters, &study);
        benchmark::DoNotOptimize(StudyText(study));
    }
}
BENCHMARK(BM_StudyAWord)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
