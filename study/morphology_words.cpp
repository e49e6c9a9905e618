/*
 * Turns morphology codes into English words. CodeMorphemes drops the code's first character and
 * splits the rest at each '/'. MorphemeInWords reads one morpheme: its first letter gives the part
 * of speech and, through a switch, the tables for the positions after it. Each later character is
 * looked up in the table of its position, with language choosing between the Hebrew and Aramaic
 * stem tables. The tables are plain arrays searched from the start by Find.
 */
#include "study/morphology_words.h"

#include <cstring>

namespace {

struct Value {
    char Code;
    const char* Words;
};

// The tables, in the documentation's words (its glosses in brackets left out).
constexpr Value kPartsOfSpeech[] = {{'A', "adjective"}, {'C', "conjunction"}, {'D', "adverb"},
                                    {'N', "noun"},      {'P', "pronoun"},     {'R', "preposition"},
                                    {'S', "suffix"},    {'T', "particle"},    {'V', "verb"}};
constexpr Value kHebrewStems[] = {
    {'q', "qal"},       {'N', "niphal"},      {'p', "piel"},      {'P', "pual"},       {'h', "hiphil"},
    {'H', "hophal"},    {'t', "hithpael"},    {'o', "polel"},     {'O', "polal"},      {'r', "hithpolel"},
    {'m', "poel"},      {'M', "poal"},        {'k', "palel"},     {'K', "pulal"},      {'Q', "qal passive"},
    {'l', "pilpel"},    {'L', "polpal"},      {'f', "hithpalpel"}, {'D', "nithpael"},  {'j', "pealal"},
    {'i', "pilel"},     {'u', "hothpaal"},    {'c', "tiphil"},    {'v', "hishtaphel"}, {'w', "nithpalel"},
    {'y', "nithpoel"},  {'z', "hithpoel"}};
constexpr Value kAramaicStems[] = {
    {'q', "peal"},      {'Q', "peil"},        {'u', "hithpeel"},  {'p', "pael"},       {'P', "ithpaal"},
    {'M', "hithpaal"},  {'a', "aphel"},       {'h', "haphel"},    {'s', "saphel"},     {'e', "shaphel"},
    {'H', "hophal"},    {'i', "ithpeel"},     {'t', "hishtaphel"}, {'v', "ishtaphel"}, {'w', "hithaphel"},
    {'o', "polel"},     {'z', "ithpoel"},     {'r', "hithpolel"}, {'f', "hithpalpel"}, {'b', "hephal"},
    {'c', "tiphel"},    {'m', "poel"},        {'l', "palpel"},    {'L', "ithpalpel"},  {'O', "ithpolel"},
    {'G', "ittaphal"}};
constexpr Value kConjugations[] = {
    {'p', "perfect"},    {'q', "sequential perfect"}, {'i', "imperfect"}, {'w', "sequential imperfect"},
    {'h', "cohortative"}, {'j', "jussive"},           {'v', "imperative"}, {'r', "participle active"},
    {'s', "participle passive"}, {'a', "infinitive absolute"}, {'c', "infinitive construct"}};
constexpr Value kAdjectiveTypes[] = {{'a', "adjective"}, {'c', "cardinal number"}, {'g', "gentilic"},
                                     {'o', "ordinal number"}};
constexpr Value kNounTypes[] = {{'c', "common"}, {'g', "gentilic"}, {'p', "proper name"}};
constexpr Value kPronounTypes[] = {{'d', "demonstrative"}, {'f', "indefinite"}, {'i', "interrogative"},
                                   {'p', "personal"},      {'r', "relative"}};
constexpr Value kPrepositionTypes[] = {{'d', "definite article"}};
constexpr Value kSuffixTypes[] = {{'d', "directional he"}, {'h', "paragogic he"}, {'n', "paragogic nun"},
                                  {'p', "pronominal"}};
constexpr Value kParticleTypes[] = {{'a', "affirmation"},  {'d', "definite article"}, {'e', "exhortation"},
                                    {'i', "interrogative"}, {'j', "interjection"},    {'m', "demonstrative"},
                                    {'n', "negative"},      {'o', "direct object marker"}, {'r', "relative"}};
constexpr Value kPersons[] = {{'1', "first"}, {'2', "second"}, {'3', "third"}};
constexpr Value kGenders[] = {{'b', "both"}, {'c', "common"}, {'f', "feminine"}, {'m', "masculine"}};
constexpr Value kNumbers[] = {{'d', "dual"}, {'p', "plural"}, {'s', "singular"}};
constexpr Value kStates[] = {{'a', "absolute"}, {'c', "construct"}, {'d', "determined"}};

// A pointer and a count, so tables of different lengths share one type.
struct Table {
    const Value* Values;
    size_t Count;
};
// The count is taken from the array's own size.
template <size_t N>
constexpr Table Of(const Value (&values)[N]) { return Table{values, N}; }

// The first match, or null when the code is not in the table.
const char* Find(Table table, char code) {
    for (size_t i = 0; i < table.Count; ++i)
        if (table.Values[i].Code == code) return table.Values[i].Words;
    return nullptr;
}

}  // namespace

std::vector<std::string> CodeMorphemes(std::string_view code) {
    std::vector<std::string> morphemes;
    // Shorter than two characters gives no morphemes; only one character is removed.
    if (code.size() < 2) return morphemes;
    code.remove_prefix(1);
    for (size_t start = 0;;) {
        const size_t slash = code.find('/', start);
        // With no slash left, npos takes the rest. Example: "XA/BC" gives "A" and "BC"; a trailing
        // slash adds an empty morpheme.
        morphemes.emplace_back(code.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return morphemes;
}

bool MorphemeInWords(char language, std::string_view morpheme, std::string* words) {
    words->clear();
    // Words is cleared first, so it is empty on these early failures.
    if (morpheme.empty()) return false;
    const char* part = Find(Of(kPartsOfSpeech), morpheme[0]);
    if (!part) return false;
    *words = part;
    // The places after the part of speech, by part of speech.
    std::vector<Table> places;
    // Parts of speech with no case keep places empty, so any character after them makes the
    // morpheme unknown.
    switch (morpheme[0]) {
        case 'A': places = {Of(kAdjectiveTypes), Of(kGenders), Of(kNumbers), Of(kStates)}; break;
        case 'N': places = {Of(kNounTypes), Of(kGenders), Of(kNumbers), Of(kStates)}; break;
        case 'P': places = {Of(kPronounTypes), Of(kPersons), Of(kGenders), Of(kNumbers)}; break;
        case 'S': places = {Of(kSuffixTypes), Of(kPersons), Of(kGenders), Of(kNumbers)}; break;
        case 'R': places = {Of(kPrepositionTypes)}; break;
        case 'T': places = {Of(kParticleTypes)}; break;
        case 'V': {
            // Only language 'A' selects the Aramaic stems.
            places = {language == 'A' ? Of(kAramaicStems) : Of(kHebrewStems), Of(kConjugations)};
            // Participles take gender, number and state; the other forms
            // person, gender and number (infinitives none of them).
            const bool participle = morpheme.size() > 2 && (morpheme[2] == 'r' || morpheme[2] == 's');
            if (participle)
                places.insert(places.end(), {Of(kGenders), Of(kNumbers), Of(kStates)});
            else
                places.insert(places.end(), {Of(kPersons), Of(kGenders), Of(kNumbers), Of(kStates)});
            break;
        }
    }
    bool known = true;
    // Character i is read with table i - 1. Example: "Vqp3ms" gives "verb qal perfect third
    // masculine singular".
    for (size_t i = 1; i < morpheme.size(); ++i) {
        // An 'x' passes its position without a word and without failing.
        if (morpheme[i] == 'x') continue;
        // A character beyond the position tables counts as unknown.
        const char* value = i - 1 < places.size() ? Find(places[i - 1], morpheme[i]) : nullptr;
        if (!value) {
            // The rest is still read, so words holds all that could be named while false is
            // returned.
            known = false;
            continue;
        }
        *words += ' ';
        *words += value;
    }
    return known;
}
