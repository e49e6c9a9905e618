/*
 * Builds once an index from Strong's numbers to every word of the book whose lemma names them, and
 * answers "=" queries with it. BuildLemmaIndex walks each article's words record with
 * ForEachLemmaNumber, collecting number, hit and book-wide word place, then counting-sorts them by
 * number into Firsts, Hits and Places. BookLemmaIndex holds the result in statics and retries the
 * build while it fails. RunLemmaQuery turns the typed text into numbers, from digits or by
 * matching dictionary headwords' letters. ListLemmaHits then gathers their hits in place order and
 * groups them by book.
 */
#include "study/lemma_index.h"

#include <algorithm>

#include "platform/utf8_text.h"
#include "study/article_words.h"
#include "study/study_data.h"
#include "study/word_study.h"
#include "view/letter_codes.h"

namespace {

// The letter code of a unit typed at the base or in Unicode, else 0.
uint8_t LetterOfUnit(char16_t unit, int32_t base) {
    if (unit >= kUnicodeBase && unit < kUnicodeBase + kLetterCodeCount)
        return uint8_t(kFirstLetterCode + (unit - kUnicodeBase));
    // Units at a non-Unicode base map by their offset from that base.
    if (base != kUnicodeBase && unit >= base && unit < base + kLetterCodeCount)
        return uint8_t(kFirstLetterCode + (unit - base));
    // A 0 marks a unit that is no letter; RunLemmaQuery rejects typed text with one.
    return 0;
}

// Final forms compare as their ordinary letters.
std::string WithoutFinals(std::string letters) {
    static const std::string finals = "jmot{", ordinary = "knpu|";
    for (char& letter : letters) {
        // A code found in finals is replaced by the code at the same index of ordinary; both
        // strings have five codes.
        const size_t at = finals.find(letter);
        if (at != std::string::npos) letter = ordinary[at];
    }
    return letters;
}

}  // namespace

std::string HeadwordLetters(const std::string& utf8) {
    std::string letters;
    // Units that are no letter, such as points, are dropped.
    for (char16_t unit : Utf16OfUtf8(utf8)) {
        const uint8_t letter = LetterOfUnit(unit, kUnicodeBase);
        if (letter) letters += char(letter);
    }
    return letters;
}

bool BuildLemmaIndex(const BookText& text, LemmaIndex* lemmas) {
    *lemmas = LemmaIndex{};
    const MorphCodes* codes = BookMorphCodes();
    // With no codes or no article starts the index stays empty.
    if (!codes || text.Starts.empty()) return false;
    // Each number with its word, counted and then placed by number.
    struct Found {
        uint16_t Number;
        BookHit Hit;
        uint32_t Place;
    };
    std::vector<Found> found;
    found.reserve(size_t(1) << 19);
    uint32_t placesBefore = 0;
    // Articles run from 1 to one below the count of starts.
    for (uint16_t article = 1; article < text.Starts.size(); ++article) {
        ArticleWords words;
        // One article that fails aborts the whole build.
        if (!LoadArticleWords(article, ArticleTextOf(text, article), ArticleSizeOf(text, article), &words))
            return false;
        bool fine = ForEachLemmaNumber(words.Record, *codes, [&](uint32_t word, uint16_t number) {
            const PlacedWord& placed = words.Words[word];
            // The hit holds the word's reading start, Last, and its length in bytes.
            const BookHit hit{article, placed.Last, uint16_t(placed.Last - placed.First + 1)};
            // A word whose lemma names one number twice is one word of it.
            const uint32_t place = placesBefore + word;
            // Only the entry pushed last is compared, so repeats are merged only when they follow
            // each other.
            if (!found.empty() && found.back().Number == number && found.back().Place == place) return;
            found.push_back(Found{number, hit, place});
        });
        if (!fine) return false;
        // Places keep counting across articles, so each word of the book has its own place, rising
        // in book order.
        placesBefore += uint32_t(words.Words.size());
    }
    uint16_t highest = 0;
    for (const Found& each : found) highest = std::max(highest, each.Number);
    // Two more than the highest number, so Firsts[n + 1] exists for the highest.
    lemmas->Firsts.assign(size_t(highest) + 2, 0);
    for (const Found& each : found) ++lemmas->Firsts[each.Number + 1];
    // Counts stored at n + 1 become starts after the running sum. Example: numbers 1, 3, 1 give
    // counts 0 0 2 0 1 and Firsts 0 0 2 2 3, so number 1 holds slots 0 and 1 and number 3 slot 2.
    for (size_t n = 1; n < lemmas->Firsts.size(); ++n) lemmas->Firsts[n] += lemmas->Firsts[n - 1];
    lemmas->Hits.resize(found.size());
    lemmas->Places.resize(found.size());
    // Cursors start at each number's first slot; filling in found order keeps each number's hits
    // in book order.
    std::vector<uint32_t> next(lemmas->Firsts.begin(), lemmas->Firsts.end() - 1);
    for (const Found& each : found) {
        lemmas->Places[next[each.Number]] = each.Place;
        lemmas->Hits[next[each.Number]++] = each.Hit;
    }
    return true;
}

const LemmaIndex* BookLemmaIndex(const BookText& text) {
    static LemmaIndex lemmas;
    static bool built = false;
    // A failed build is tried again on the next call; once built, text is no longer read.
    if (!built) built = BuildLemmaIndex(text, &lemmas);
    return built ? &lemmas : nullptr;
}

void ListLemmaHits(const LemmaIndex& lemmas, const VerseIndex& index, const std::vector<uint16_t>& numbers,
                   HitList* list) {
    list->Hits.clear();
    list->Searched = true;
    if (numbers.size() == 1) {
        const uint16_t number = numbers[0];
        // A number beyond the table leaves the list empty.
        if (size_t(number) + 1 < lemmas.Firsts.size())
            list->Hits.assign(lemmas.Hits.begin() + lemmas.Firsts[number], lemmas.Hits.begin() + lemmas.Firsts[number + 1]);
    } else {
        // Several lemmas: their words merged by place, a word of two of them once.
        std::vector<uint32_t> at;
        for (uint16_t number : numbers)
            if (size_t(number) + 1 < lemmas.Firsts.size())
                for (uint32_t i = lemmas.Firsts[number]; i < lemmas.Firsts[number + 1]; ++i) at.push_back(i);
        // Hits sorted by the word's place; std::unique then keeps one index per place.
        std::sort(at.begin(), at.end(), [&](uint32_t a, uint32_t b) { return lemmas.Places[a] < lemmas.Places[b]; });
        at.erase(std::unique(at.begin(), at.end(), [&](uint32_t a, uint32_t b) { return lemmas.Places[a] == lemmas.Places[b]; }),
                 at.end());
        for (uint32_t i : at) list->Hits.push_back(lemmas.Hits[i]);
    }
    GroupHitsByBook(index, list);
}

bool RunLemmaQuery(const BookText& text, const VerseIndex& index, const std::u16string& typed,
                   int32_t fontAsciiBase, HitList* list, std::string* status) {
    // Anything not starting with '=' is no lemma query; the list and status are left untouched.
    if (typed.empty() || typed[0] != u'=') return false;
    const std::u16string asked = typed.substr(1);
    *list = HitList{};
    list->Searched = true;
    std::vector<uint16_t> numbers;
    const bool digits = !asked.empty() && std::all_of(asked.begin(), asked.end(), [](char16_t u) {
        return u >= u'0' && u <= u'9';
    });
    if (digits) {
        // More than five digits give 0, and numbers above 0xFFFF are also dropped, so the list
        // ends empty. Example: "=70000" reports no word with the lemma H70000.
        const uint32_t number = asked.size() <= 5 ? uint32_t(std::stoul(std::string(asked.begin(), asked.end()))) : 0;
        if (number > 0 && number < 0x10000) numbers.push_back(uint16_t(number));
    } else {
        std::string letters;
        // Each unit is read at the font's base; a unit that is no letter adds a 0 caught below.
        for (char16_t unit : asked) letters += char(LetterOfUnit(unit, fontAsciiBase));
        if (letters.empty() || letters.find('\0') != std::string::npos) {
            *status = "Type a Strong's number or a word's letters after =";
            return true;
        }
        const std::string wanted = WithoutFinals(letters);
        const uint32_t entries = DictionaryEntryCount();
        for (uint32_t n = 1; n <= entries; ++n)
            if (WithoutFinals(HeadwordLetters(DictionaryEntryOf(n)->Headword)) == wanted) numbers.push_back(uint16_t(n));
    }
    const LemmaIndex* lemmas = BookLemmaIndex(text);
    if (!lemmas) {
        *status = "The words' lemmas cannot be read";
        return true;
    }
    ListLemmaHits(*lemmas, index, numbers, list);
    if (list->Hits.empty()) {
        *status = digits ? "No word has the lemma H" + std::string(asked.begin(), asked.end())
                         : "No word has a lemma spelled so";
        return true;
    }
    *status = HitCountText(*list);
    if (numbers.size() > 1) {
        size_t used = 0;
        for (uint16_t number : numbers)
            used += size_t(number) + 1 < lemmas->Firsts.size() && lemmas->Firsts[number + 1] > lemmas->Firsts[number];
        *status += " of " + std::to_string(used) + " lemmas";
    }
    return true;
}
