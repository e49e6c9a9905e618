/*
 * Reads Strong's dictionary in OSIS XML with pugixml, giving one LexiconEntry per entry div, in
 * document order and checked to run 1, 2, 3, and so on. The attributes of the entry's first w give
 * the headword, the transliteration and the field stored as Pronunciation. Its three notes, found
 * by their type attribute, are flattened by AppendNoteText and then squeezed by Collapsed.
 * LoadLexicon only reads the whole file and hands it to ParseLexicon.
 */
#include "tools/book/lexicon_source.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <pugixml.hpp>

namespace {

// The text of a note: its words and emphasis as plain text, a reference to
// an entry as its transliteration and number, runs of white space as one.
void AppendNoteText(const pugi::xml_node& node, std::string& text) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            // Text inside nested elements is gathered in document order through the recursion
            // below; an element other than a note or a w with src contributes only its text.
            text += child.value();
        } else if (child.type() == pugi::node_element) {
            if (std::strcmp(child.name(), "note") == 0) continue;   // an editor's typo note
            // A w with src is written as its xlit, then " H", then src, so xlit X with src 1961
            // gives "X H1961"; its own text is not copied.
            if (std::strcmp(child.name(), "w") == 0 && child.attribute("src")) {
                text += child.attribute("xlit").value();
                text += std::string(" H") + child.attribute("src").value();
                continue;
            }
            AppendNoteText(child, text);
        }
    }
}

std::string Collapsed(const std::string& text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            // Each run of white space becomes one pending space, written only before the next
            // visible character, so leading and trailing runs vanish: "  a \n b " gives "a b".
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

std::string NoteText(const pugi::xml_node& entry, const char* type) {
    std::string text;
    // Only the first note of the given type is read; an entry without one gets an empty string.
    if (pugi::xml_node note = entry.find_child_by_attribute("note", "type", type)) AppendNoteText(note, text);
    return Collapsed(text);
}

}  // namespace

std::vector<LexiconEntry> ParseLexicon(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw std::runtime_error(std::string("dictionary: malformed XML: ") + result.description());
    std::vector<LexiconEntry> entries;
    for (const pugi::xpath_node& found : document.select_nodes("//div[@type='entry']")) {
        const pugi::xml_node entry = found.node();
        const pugi::xml_node word = entry.child("w");
        LexiconEntry parsed;
        parsed.Number = entry.attribute("n").as_int();
        // A missing or non-numeric n reads as 0 and fails here too, since entries.size() + 1 is at
        // least 1; this check lets the dictionary's size stand for its last number, as
        // AddStudyRecords assumes.
        if (parsed.Number != int(entries.size()) + 1 || !word)
            throw std::runtime_error("dictionary: entry " + std::string(entry.attribute("n").value()) + " out of order");
        parsed.Headword = word.attribute("lemma").value();
        parsed.Transliteration = word.attribute("xlit").value();
        parsed.Pronunciation = word.attribute("POS").value();
        parsed.Derivation = NoteText(entry, "exegesis");
        parsed.Explanation = NoteText(entry, "explanation");
        parsed.Renderings = NoteText(entry, "translation");
        entries.push_back(std::move(parsed));
    }
    if (entries.empty()) throw std::runtime_error("dictionary: no entries");
    return entries;
}

std::vector<LexiconEntry> LoadLexicon(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    const std::string xml((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return ParseLexicon(xml);
}
