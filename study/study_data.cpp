/*
 * Reads the morphology code table and the Strong's dictionary from their records on first use, and
 * keeps them in function-local statics for the rest of the run. The dictionary index record gives
 * the number of parts and each part's first entry number. BookDictionary reads only that index;
 * DictionaryPart loads a part when it is first asked for and checks its length against the next
 * part's first number. DictionaryEntryOf finds the part that holds a number by its first numbers,
 * while DictionaryEntryCount forces every part to load. When the index is malformed, PartFirsts
 * stays empty, and every lookup then gives null or 0.
 */
#include "study/study_data.h"

#include <memory>

#include "platform/allocation.h"
#include "store/record_loader.h"
#include "study/study_records.h"

namespace {

// Once the index is accepted, Parts has one slot per entry of PartFirsts, and each slot stays null
// until its part loads.
struct Dictionary {
    bool Indexed = false;
    std::vector<uint32_t> PartFirsts;   // the first entry number of each part
    std::vector<std::unique_ptr<std::vector<DictionaryEntry>>> Parts;
};

Dictionary& BookDictionary() {
    static Dictionary dictionary;
    if (dictionary.Indexed) return dictionary;
    // Set before anything is read, so a missing or bad index is not read again: later calls get
    // the same empty dictionary.
    dictionary.Indexed = true;
    const std::vector<uint8_t> index = LoadRecordBytes(kLexiconIndexRecordId);
    if (index.size() < 2) return dictionary;
    // The count is two bytes, high first: 0x00 0x03 gives three parts, and the record must then be
    // exactly 2 + 2 × 3 = 8 bytes.
    const uint32_t parts = uint32_t(index[0]) << 8 | index[1];
    if (parts == 0 || parts > uint32_t(kMaxLexiconParts) || index.size() != 2 + 2 * size_t(parts)) return dictionary;
    for (uint32_t k = 0; k < parts; ++k) {
        const uint32_t first = uint32_t(index[2 + 2 * k]) << 8 | index[3 + 2 * k];
        // First numbers must be nonzero and strictly rising. Any break clears what was read, which
        // leaves every lookup failing.
        if (first == 0 || (k > 0 && first <= dictionary.PartFirsts.back())) {
            dictionary.PartFirsts.clear();
            return dictionary;
        }
        dictionary.PartFirsts.push_back(first);
    }
    // Resized only after every check passes, so a rejected index leaves both vectors empty.
    dictionary.Parts.resize(parts);
    return dictionary;
}

// Part k, loaded on first use; null when it cannot be read.
const std::vector<DictionaryEntry>* DictionaryPart(Dictionary& dictionary, size_t k) {
    // A failed read leaves the slot null, so the next call tries the record again.
    if (!dictionary.Parts[k]) {
        auto entries = std::make_unique<std::vector<DictionaryEntry>>();
        const std::vector<uint8_t> bytes = LoadRecordBytes(kLexiconRecordBase + int(k));
        if (!ReadDictionaryPart(bytes.data(), uint32_t(bytes.size()), entries.get())) return nullptr;
        // A part must end where the next one begins: with first numbers 1 and 1001, part 0 must
        // hold exactly 1000 entries. The last part has no such check.
        const uint32_t end = k + 1 < dictionary.PartFirsts.size() ? dictionary.PartFirsts[k + 1] : 0;
        if (end && dictionary.PartFirsts[k] + entries->size() != end) return nullptr;
        dictionary.Parts[k] = std::move(entries);
    }
    return dictionary.Parts[k].get();
}

}  // namespace

// Each code must be at least two printable ASCII characters (0x21 to 0x7E), ended by a 0, with at
// most 8 morphemes. Trailing bytes without a closing 0 are rejected. At most kWordCodeMask + 1
// codes are allowed, so every index fits the words record's code bits.
bool ReadMorphCodes(const uint8_t* bytes, uint32_t length, MorphCodes* codes) {
    *codes = MorphCodes{};
    std::string code;
    for (uint32_t i = 0; i < length; ++i) {
        if (bytes[i] != 0) {
            if (bytes[i] < 0x21 || bytes[i] > 0x7E) return false;
            code += char(bytes[i]);
            continue;
        }
        if (code.size() < 2) return false;
        size_t morphemes = 1;
        // Morphemes are counted as slashes plus one: "HR/Ncfsa" counts 2.
        for (char c : code) morphemes += c == '/';
        if (morphemes > 8) return false;
        codes->MorphemeCounts.push_back(uint8_t(morphemes));
        codes->Codes.push_back(std::move(code));
        code.clear();
    }
    return code.empty() && !codes->Codes.empty() && codes->Codes.size() <= kWordCodeMask + 1u;
}

const MorphCodes* BookMorphCodes() {
    static MorphCodes codes;
    static bool loaded = false, read = false;
    // The load is tried once only, so after a failed read this returns null for the rest of the
    // run.
    if (!loaded) {
        loaded = true;
        const std::vector<uint8_t> bytes = LoadRecordBytes(kMorphCodesRecordId);
        read = ReadMorphCodes(bytes.data(), uint32_t(bytes.size()), &codes);
    }
    return read ? &codes : nullptr;
}

bool ReadDictionaryPart(const uint8_t* bytes, uint32_t length, std::vector<DictionaryEntry>* entries) {
    entries->clear();
    // Whole entries of six strings, each ended by a 0.
    std::vector<std::string> fields;
    for (uint32_t i = 0, start = 0; i < length; ++i)
        if (bytes[i] == 0) {
            fields.emplace_back(reinterpret_cast<const char*>(bytes + start), i - start);
            start = i + 1;
        }
    // A zero length leaves fields empty and returns before bytes[length - 1] is read. The field
    // count must be a multiple of six.
    if (fields.empty() || fields.size() % kLexiconFieldCount != 0 || bytes[length - 1] != 0) return false;
    for (size_t k = 0; k < fields.size(); k += kLexiconFieldCount)
        entries->push_back(DictionaryEntry{std::move(fields[k]), std::move(fields[k + 1]), std::move(fields[k + 2]),
                                           std::move(fields[k + 3]), std::move(fields[k + 4]),
                                           std::move(fields[k + 5])});
    return true;
}

const DictionaryEntry* DictionaryEntryOf(uint32_t number) {
    Dictionary& dictionary = BookDictionary();
    if (number == 0 || dictionary.PartFirsts.empty()) return nullptr;
    size_t k = dictionary.PartFirsts.size();
    while (k > 0 && dictionary.PartFirsts[k - 1] > number) --k;
    if (k == 0) return nullptr;
    const std::vector<DictionaryEntry>* part = DictionaryPart(dictionary, k - 1);
    const uint32_t at = number - dictionary.PartFirsts[k - 1];
    // A number past the end of its part, or a part that cannot load, gives null.
    return part && at < part->size() ? &(*part)[at] : nullptr;
}

uint32_t DictionaryEntryCount() {
    Dictionary& dictionary = BookDictionary();
    if (dictionary.PartFirsts.empty()) return 0;
    for (size_t k = 0; k < dictionary.Parts.size(); ++k)
        if (!DictionaryPart(dictionary, k)) return 0;
    // The last part's first number plus its size minus one: first numbers 1 and 1001 with a last
    // part of 500 entries give 1500.
    return dictionary.PartFirsts.back() + uint32_t(dictionary.Parts.back()->size()) - 1;
}
