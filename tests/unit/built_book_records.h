// The built book's article records as the book builder wrote them
// (generated/records/), by identifier, for the tests that run over the whole
// book; empty where the build made no book (the sanitizer build).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "settings/app_settings.h"
#include "store/record_loader.h"
#include "tests/fakes/fake_ports.h"
#include "tools/book/book_records.h"
#include "portions/readings_record.h"
#include "study/study_records.h"
#include "view/mark_codes.h"

inline std::map<uint16_t, std::vector<uint8_t>> BuiltBookArticleRecords() {
    const std::filesystem::path generated = std::filesystem::path(ORVENDEL_BOOK_BUILD_DIR) / "generated";
    std::map<uint16_t, std::vector<uint8_t>> records;
    if (!std::filesystem::is_directory(generated / "records")) return records;
    for (int id = kRecordIdBase + 1; id <= kRecordIdBase + kArticleCount; ++id) {
        std::ifstream file(generated / RecordFileName(uint16_t(id)), std::ios::binary);
        records[uint16_t(id)] = {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // The articles' marks, every part there is.
    for (int part = 0; part < kMaxMarksParts; ++part) {
        for (int number = 1; number <= kArticleCount; ++number) {
            const auto id = uint16_t(kMarksRecordBase + kMarksPartStride * part + number);
            std::ifstream file(generated / RecordFileName(id), std::ios::binary);
            if (file) records[id] = {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        }
    }
    // The words' study: the words records, the codes, the dictionary.
    for (int id = kWordsRecordBase + 1; id <= kMorphCodesRecordId + 1 + kMaxLexiconParts; ++id) {
        std::ifstream file(generated / RecordFileName(uint16_t(id)), std::ios::binary);
        if (file) records[uint16_t(id)] = {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // The weekly portions' readings.
    std::ifstream readings(generated / RecordFileName(uint16_t(kReadingsRecordId)), std::ios::binary);
    if (readings) records[uint16_t(kReadingsRecordId)] = {std::istreambuf_iterator<char>(readings), {}};
    return records;
}

// Tests over the whole book: its records installed as the record source and
// the global state cleared around each test, which is skipped without a book.
class BuiltBookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { records_ = BuiltBookArticleRecords(); }
    static void TearDownTestSuite() { records_.clear(); }

    void SetUp() override {
        if (records_.empty()) GTEST_SKIP() << "this build has no book";
        ports_.Records.Records = records_;
        ClearAppSettings();
    }
    void TearDown() override { ClearAppSettings(); }

    static inline std::map<uint16_t, std::vector<uint8_t>> records_;
    ScopedFakePorts ports_;
};
