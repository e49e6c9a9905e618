// orvendel_book_builder <source wlc directory> <generated directory> <Strong's Hebrew dictionary XML>
// Reads the biblical text, writes the book's records into
// <generated>/records/ and their resource script <generated>/book.rc, and
// prints the book's figures. Files whose bytes are unchanged are left alone,
// so an unchanged book compiles no resources again.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "store/record_loader.h"
#include "tools/book/book_records.h"
#include "tools/book/book_source.h"
#include "tools/book/study_records.h"
#include "tools/book/weekly_readings.h"
#include "study/study_records.h"

namespace {
void WriteIfChanged(const std::filesystem::path& path, const void* bytes, size_t size) {
    {
        std::ifstream existing(path, std::ios::binary);
        if (existing) {
            const std::string old((std::istreambuf_iterator<char>(existing)), std::istreambuf_iterator<char>());
            // Equal contents return without writing, leaving the file and its time untouched so
            // that nothing depending on it is rebuilt.
            if (old.size() == size && std::equal(old.begin(), old.end(), static_cast<const char*>(bytes)))
                return;
        }
    }
    // The new bytes go to a side file that is then renamed over the target, so the target holds
    // either its old or its new contents.
    const std::filesystem::path temporary = path.string() + ".new";
    {
        // The inner scope closes the file before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

void PrintFigures(const BuiltBook& book, double seconds) {
    size_t uncompressed = 0, compressed = 0;
    const BookRecord* largest = nullptr;
    const BookRecord* smallest = nullptr;
    // Totals cover every article and the contents record, but the contents record is kept out of
    // the largest and smallest comparison.
    for (const BookRecord& record : book.Records) {
        uncompressed += record.Data.size();
        compressed += record.Record.size();
        if (record.Identifier == kContentsRecordId) continue;
        if (!largest || record.Data.size() > largest->Data.size()) largest = &record;
        if (!smallest || record.Data.size() < smallest->Data.size()) smallest = &record;
    }
    // BuildBook appends the contents record after the articles, so it is the last one.
    const BookRecord& contents = book.Records.back();
    // For example, 4,000,000 bytes stored in 1,000,000 bytes of records prints 25.0% and a ratio
    // of 4.00:1.
    std::printf("book: %zu records, %zu bytes uncompressed, %zu bytes as records (%.1f%%, ratio %.2f:1)\n",
                book.Records.size(), uncompressed, compressed, 100.0 * compressed / uncompressed,
                double(uncompressed) / compressed);
    // Subtracting kRecordIdBase turns a record identifier back into its article number.
    std::printf("largest article: %d (%zu bytes); smallest article: %d (%zu bytes)\n",
                largest->Identifier - kRecordIdBase, largest->Data.size(),
                smallest->Identifier - kRecordIdBase, smallest->Data.size());
    std::printf("contents record: %zu bytes (%zu as a record)\n", contents.Data.size(), contents.Record.size());
    size_t marks = 0, marksCompressed = 0;
    const BookRecord* largestMarks = nullptr;
    for (const BookRecord& record : book.MarksRecords) {
        marks += record.Data.size();
        marksCompressed += record.Record.size();
        if (!largestMarks || record.Data.size() > largestMarks->Data.size()) largestMarks = &record;
    }
    std::printf("marks: %zu records, %zu bytes uncompressed, %zu bytes as records; largest %d (%zu bytes)\n",
                book.MarksRecords.size(), marks, marksCompressed, largestMarks->Identifier,
                largestMarks->Data.size());
    size_t words = 0, wordsCompressed = 0, lexicon = 0, lexiconCompressed = 0, other = 0;
    for (const BookRecord& record : book.StudyRecords) {
        // Study records are sorted by identifier: up to kWordsRecordBase + kArticleCount they are
        // words, from kLexiconRecordBase on they are dictionary, and between the two they are
        // codes and index.
        if (record.Identifier <= kWordsRecordBase + kArticleCount) {
            words += record.Data.size();
            wordsCompressed += record.Record.size();
        } else if (record.Identifier >= kLexiconRecordBase) {
            lexicon += record.Data.size();
            lexiconCompressed += record.Record.size();
        } else {
            other += record.Record.size();
        }
    }
    std::printf("words: %zu bytes uncompressed, %zu as records; dictionary: %zu bytes, %zu as records; "
                "codes and index: %zu as records\n", words, wordsCompressed, lexicon, lexiconCompressed, other);
    std::printf("built in %.2f s\n", seconds);
}
}  // namespace

int main(int argc, char** argv) {
    // Exactly four arguments are needed: the source directory, the generated directory, the
    // dictionary and the weekly readings table.
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <source wlc directory> <generated directory> <dictionary XML> <weekly readings table>\n", argv[0]);
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<SourceBook> source = LoadBookSource(argv[1]);
        BuiltBook book = BuildBook(source);
        // The study records need both the built book and the parsed source, so they come after
        // BuildBook.
        AddStudyRecords(&book, source, LoadLexicon(argv[3]));
        std::ifstream table(argv[4], std::ios::binary);
        if (!table) throw std::runtime_error(std::string("cannot read ") + argv[4]);
        // The readings table is read whole as bytes and turned into one record together with the
        // source.
        book.ReadingsRecords.push_back(
            ReadingsRecord({std::istreambuf_iterator<char>(table), std::istreambuf_iterator<char>()}, source));
        const std::filesystem::path generated = argv[2];
        // The records directory is created before any record file is written into it.
        std::filesystem::create_directories(generated / "records");
        for (const std::vector<BookRecord>* records :
             {&book.Records, &book.MarksRecords, &book.StudyRecords, &book.ReadingsRecords})
            for (const BookRecord& record : *records)
                WriteIfChanged(generated / RecordFileName(record.Identifier), record.Record.data(),
                               record.Record.size());
        // The script is written after all records, so the files it names exist when it changes.
        const std::string script = BookResourceScript(book);
        WriteIfChanged(generated / "book.rc", script.data(), script.size());
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        PrintFigures(book, elapsed.count());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "book builder: %s\n", error.what());
        return 1;
    }
    return 0;
}
