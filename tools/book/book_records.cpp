/*
 * Turns the parsed books into the book's records. BuildBook divides the text into articles and,
 * for each one, makes a markup record and one record per marks part; it appends the contents
 * record last. Each record keeps both its raw data and its wrapped container form.
 * BookResourceScript lists every record list, in the same order main writes them, as resource
 * lines headed by a digest of all the records' bytes.
 */
#include "tools/book/book_records.h"

#include <cinttypes>
#include <cstdio>

#include "store/record_loader.h"
#include "view/mark_codes.h"
#include "tools/book/article_markup.h"
#include "tools/book/article_marks.h"
#include "tools/book/contents_record.h"
#include "tools/palmdoc/record_container.h"

namespace {
BookRecord MakeBookRecord(uint16_t identifier, std::vector<uint8_t> data, uint16_t first, uint16_t second) {
    // The container is made from data before the brace list below moves data into the result.
    std::vector<uint8_t> record = MakeRecord(data.data(), data.size(), first, second);
    return {identifier, std::move(data), std::move(record)};
}

// Hashes each record's identifier, high byte first, then its container bytes, in list order, so a
// changed, reordered or renumbered record changes the value.
uint64_t RecordsDigest(const std::vector<BookRecord>& records) {
    uint64_t hash = 0xcbf29ce484222325ull;   // FNV-1a
    const auto mix = [&hash](uint8_t byte) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    };
    for (const BookRecord& record : records) {
        mix(static_cast<uint8_t>(record.Identifier >> 8));
        mix(static_cast<uint8_t>(record.Identifier));
        for (uint8_t byte : record.Record) mix(byte);
    }
    return hash;
}
}  // namespace

BuiltBook BuildBook(const std::vector<SourceBook>& books) {
    BuiltBook book;
    book.Articles = DivideIntoArticles(books, kArticleCount);
    for (size_t i = 0; i < book.Articles.size(); ++i) {
        // Articles are numbered from 1, so Articles[0] becomes record kRecordIdBase + 1.
        const auto number = static_cast<uint16_t>(i + 1);
        book.Records.push_back(MakeBookRecord(static_cast<uint16_t>(kRecordIdBase + number),
                                              ArticleMarkup(books, book.Articles[i]), number, number));
        std::vector<std::vector<uint8_t>> parts = ArticleMarksParts(books, book.Articles[i]);
        // Part k of article n gets kMarksRecordBase + kMarksPartStride * k + n; parts of different
        // articles stay distinct only while the stride exceeds the article count.
        for (size_t k = 0; k < parts.size(); ++k)
            book.MarksRecords.push_back(MakeBookRecord(
                static_cast<uint16_t>(kMarksRecordBase + kMarksPartStride * int(k) + number),
                std::move(parts[k]), number, number));
    }
    // The contents record is pushed after every article, so it ends up as Records.back(), which
    // PrintFigures relies on.
    book.Records.push_back(MakeBookRecord(kContentsRecordId, ContentsRecord(books, book.Articles),
                                          kContentsFirstNumber, kContentsSecondNumber));
    return book;
}

// For example, 1005 gives "records/1005.bin", the same path main writes the record to.
std::string RecordFileName(uint16_t identifier) { return "records/" + std::to_string(identifier) + ".bin"; }

std::string BookResourceScript(const BuiltBook& book) {
    // Sixteen hex digits and the terminating zero.
    char digest[17];
    // The four lists' digests are combined by XOR, with the study and readings digests multiplied
    // first so that they weigh differently from the others.
    std::snprintf(digest, sizeof digest, "%016" PRIx64,
                  RecordsDigest(book.Records) ^ RecordsDigest(book.MarksRecords) ^
                      (RecordsDigest(book.StudyRecords) * 31) ^ (RecordsDigest(book.ReadingsRecords) * 131));
    std::string script =
        "// The book: articles 1 to 1705 as records 1001 to 2705, the table of\n"
        "// contents as record 32767, the articles' marks from record 3001 on, and\n"
        "// the words' study from record 20001 on, written by the book builder.\n"
        "// Records digest: " + std::string(digest) + "\n";
    // Each record becomes a line such as 1005 RCDATA "records/1005.bin".
    for (const std::vector<BookRecord>* records :
         {&book.Records, &book.MarksRecords, &book.StudyRecords, &book.ReadingsRecords})
        for (const BookRecord& record : *records)
            script += std::to_string(record.Identifier) + " RCDATA \"" + RecordFileName(record.Identifier) + "\"\n";
    return script;
}
