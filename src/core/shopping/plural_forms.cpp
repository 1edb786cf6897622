#include "core/shopping/plural_forms.h"

#include <optional>

#include "core/common/letter_case.h"

namespace topfland {
namespace {

struct Plural {
    const char* plural;
    const char* singular;
};

// Matched at the end of the last word, without regard to the case of A-Z; the longest
// entries first where one ends another. An entry with a capital matches a whole word only
// (the umlaut of "Äpfel" has no case to ignore).
constexpr Plural kIrregularPlurals[] = {
    {"eigelbe", "eigelb"},   {"eiweiße", "eiweiß"}, {"eier", "ei"},        {"Äpfel", "Apfel"},
    {"äpfel", "apfel"},      {"nüsse", "nuss"},     {"blätter", "blatt"},  {"kräuter", "kraut"},
    {"würste", "wurst"},     {"brote", "brot"},     {"stangen", "stange"}, {"schoten", "schote"},
    {"zehen", "zehe"},       {"beeren", "beere"},   {"pilze", "pilz"},     {"knollen", "knolle"},
    {"fische", "fisch"},     {"filets", "filet"},   {"steaks", "steak"},   {"chilis", "chili"},
    {"limetten", "limette"}, {"kerne", "kern"},     {"gewürze", "gewürz"},
};

// Words in -en that are singular already.
constexpr const char* kSingularEndingInEn[] = {"kuchen", "schinken", "samen",     "boden",
                                               "rogen",  "braten",   "radieschen"};

bool endsWithNoCase(std::string_view word, std::string_view ending) {
    return word.size() >= ending.size() &&
           compareNoCase(word.substr(word.size() - ending.size()), ending) == 0;
}

bool matchesEnd(std::string_view word, std::string_view entry) {
    const unsigned char first = static_cast<unsigned char>(entry.front());
    if (first != toLowerAscii(first) || (first >= 0xC0 && first <= 0xDE))
        return word.size() == entry.size() && compareNoCase(word, entry) == 0;
    return endsWithNoCase(word, entry);
}

bool isVowel(char c) {
    const char lower = static_cast<char>(toLowerAscii(static_cast<unsigned char>(c)));
    return lower == 'a' || lower == 'e' || lower == 'i' || lower == 'o' || lower == 'u';
}

// The word with the table's form from in its end replaced by the form to; none when no entry
// matches. A word that is the entry itself keeps its capital: "Eier" -> "Ei".
std::optional<std::string> fromTable(std::string_view word, const char* Plural::*from,
                                     const char* Plural::*to) {
    for (const Plural& entry : kIrregularPlurals) {
        const std::string_view ending = entry.*from;
        if (matchesEnd(word, ending)) {
            std::string changed(word.substr(0, word.size() - ending.size()));
            changed += entry.*to;
            if (word.size() == ending.size() && word[0] != changed[0])
                changed[0] =
                    static_cast<char>(toUpperAscii(static_cast<unsigned char>(changed[0])));
            return changed;
        }
    }
    return std::nullopt;
}

std::string singularWord(std::string_view word) {
    if (auto singular = fromTable(word, &Plural::plural, &Plural::singular))
        return *singular;
    for (const char* singular : kSingularEndingInEn) {
        if (endsWithNoCase(word, singular))
            return std::string(word);
    }
    // A diminutive is its own plural ("Hähnchen", "Brötchen"); "Kirschen" is not one.
    if (endsWithNoCase(word, "chen") && !endsWithNoCase(word, "schen"))
        return std::string(word);
    if (word.size() > 4 && (endsWithNoCase(word, "eln") || endsWithNoCase(word, "ern")))
        return std::string(word.substr(0, word.size() - 1));
    // "Tomaten", "Bohnen", "Zitronen": the -e singular; "Birnen" too, from "Birne".
    if (word.size() > 4 && endsWithNoCase(word, "en") && !isVowel(word[word.size() - 3]))
        return std::string(word.substr(0, word.size() - 1));
    if (word.size() > 4 && endsWithNoCase(word, "ons"))
        return std::string(word.substr(0, word.size() - 1));
    return std::string(word);
}

std::string pluralWord(std::string_view word) {
    if (auto plural = fromTable(word, &Plural::singular, &Plural::plural))
        return *plural;
    if (endsWithNoCase(word, "e") || endsWithNoCase(word, "el") || endsWithNoCase(word, "er"))
        return std::string(word) + "n";
    if (endsWithNoCase(word, "on"))
        return std::string(word) + "s";
    return std::string(word);
}

// Applies the change of a word to the name's last word.
template <typename Change>
std::string withLastWord(std::string_view name, Change change) {
    const std::size_t lastBlank = name.find_last_of(' ');
    const std::size_t start = lastBlank == std::string_view::npos ? 0 : lastBlank + 1;
    return std::string(name.substr(0, start)) + change(name.substr(start));
}

}  // namespace

std::string singularForm(std::string_view name) {
    return withLastWord(name, singularWord);
}

std::string pluralForm(std::string_view name) {
    return withLastWord(name, pluralWord);
}

}  // namespace topfland
