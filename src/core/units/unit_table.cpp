/*
 * Holds the unit vocabulary and the lookups on it. buildUnitTable must fill a UnitTable before it
 * is searched; the other functions only read it. normalizeUnitCode tries the table first, then
 * kRewrites, then the table again for the name, while convertImportedUnit works from kConversions
 * alone and scales the quantity along with the code. The remaining functions recognise units in
 * the columns or words of ingredient lines and leave those lines unchanged.
 */
#include "core/units/unit_table.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"

namespace topfland {
namespace {

constexpr UnitEntry kRows[] = {
    {" ", " "},         {"ts", "Teel."},
    {"ts", "Tl"},       {"tb", "Essl."},
    {"tb", "El"},       {"ml", "ml"},
    {"cb", "ccm"},      {"dl", "dl"},
    {"cl", "cl"},       {"l", "Ltr."},
    {"l", "l"},         {"l", "Liter"},
    {"c", "Tasse/n"},   {"c", "Tasse"},
    {"mg", "mg"},       {"cg", "cg"},
    {"dg", "dg"},       {"g", "g"},
    {"g", "Gramm"},     {"kg", "kg"},
    {"kg", "Kilo"},     {"kg", "Kilogramm"},
    {"sl", "Scheib."},  {"sl", "Scheibe"},
    {"sl", "Scheiben"}, {"bn", "Bund"},
    {"bn", "Zweige"},   {"ea", "Stück"},
    {"ct", "Karton"},   {"ds", "Spur"},
    {"ds", "Schuss"},   {"ds", "Spritzer"},
    {"dr", "Tropfen"},  {"x", "pro Rezept"},
    {"sm", "kl."},      {"sm", "klein"},
    {"sm", "klein."},   {"md", "mittl."},
    {"md", "mittel"},   {"lg", "gr."},
    {"lg", "gross."},   {"lg", "groß"},
    {"cn", "Dose"},     {"cn", "Dose/n"},
    {"cn", "Dosen"},    {"pk", "Pack."},
    {"pk", "Packung"},  {"pn", "Prise"},
    {"pn", "Prise/n"},  {"pn", "Msp."},
    {"cm", "cm"},       {"m", "m"},
    {"x", "x"},         {"in", "inch"},
    {"ga", "gallon"},   {"oz", "ounce"},
    {"lb", "pound"},    {"fl", "fluid ounce"},
    {"pt", "pint"},     {"qt", "quart"},
};
// buildUnitTable copies without a bounds check, so the rows must stay within the 100 of
// kUnitSlots.
static_assert(sizeof kRows / sizeof kRows[0] == 60);

// Codes that no row holds but that files use; the first character and the second (0 for
// none) give the code of the table.
struct CodeRewrite {
    char first;
    const char* seconds;  // the second characters that match; '\0' in the list means none
    std::size_t secondCount;
    const char* newCode;
};

// Several entries may share a first character and the second decides: "pr" becomes "pn", a lone
// "p" becomes "pk".
constexpr CodeRewrite kRewrites[] = {
    {'b', "\0.", 2, "cn"}, {'b', "d", 1, "bn"},  {'d', "\0.", 2, "cn"}, {'e', "l", 1, "tb"},
    {'g', "r", 1, "g"},    {'l', ".i", 2, "l"},  {'p', "r", 1, "pn"},   {'p', "\0", 1, "pk"},
    {'s', "t", 1, "x"},    {'s', "\0", 1, "sl"}, {'t', "l", 1, "ts"},   {'t', "\0.a", 3, "c"},
};

struct Conversion {
    const char* code;
    double factor;
    const char* newCode;
};

// The quantity is multiplied by factor; a factor of 1 only renames the code, as from "el" to "tb".
constexpr Conversion kConversions[] = {
    {"cb", 1, "ml"},  {"cl", 10, "ml"}, {"cg", 0.01, "g"}, {"dl", 0.1, "l"}, {"dg", 0.1, "g"},
    {"el", 1, "tb"},  {"fl", 30, "ml"}, {"ga", 4, "l"},    {"lb", 450, "g"}, {"oz", 30, "g"},
    {"pt", 0.5, "l"}, {"qt", 1, "l"},   {"tl", 1, "ts"},
};

constexpr const char* kBsUnitWords[] = {"kg ", "dl.", "el.", "tl.", "ml.", "gr.",
                                        "bd.", "st.", "pr.", "cl.", "li.", "pk."};

void lowerInPlace(char* text, std::size_t capacity) {
    for (std::size_t i = 0; i < capacity && text[i]; ++i) {
        text[i] = static_cast<char>(toLowerAscii(static_cast<unsigned char>(text[i])));
    }
}

std::string lowered(std::string_view text) {
    std::string result(text);
    lowerInPlace(result.data(), result.size());
    return result;
}

void copyName(const UnitEntry& row, char* name) {
    std::memcpy(name, row.name, sizeof row.name);
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

void buildUnitTable(UnitTable& table) {
    std::memset(&table, 0, sizeof table);
    for (const UnitEntry& row : kRows)
        table.rows[table.count++] = row;
}

int findUnitCode(const UnitTable& table, std::string_view code) {
    // Every reader asks once or twice per ingredient line: the first byte rules out most
    // rows before their code is measured and compared.
    const char first = code.empty() ? '\0' : code.front();
    for (int i = 0; i < table.count; ++i) {
        const auto& rowCode = table.rows[i].code;
        if (rowCode[0] == first && fieldText(rowCode) == code)
            return i;
    }
    return -1;
}

void normalizeUnitCode(const UnitTable& table, Interaction& ui, const char* recipeTitle, char* code,
                       char* name) {
    // Makes the code a terminated text of at most three characters, which takes a buffer of 4
    // bytes.
    code[3] = 0;
    if (code[0] == 0)
        return;
    lowerInPlace(code, 3);
    // Left-aligns the code and cuts the padding: " g" and "g " both become "g", while two blanks
    // become the single blank of the no-unit row.
    if (code[0] == ' ' && code[1] != ' ') {
        code[0] = code[1];
        code[1] = 0;
    }
    if (code[0] != 0 && code[1] == ' ')
        code[1] = 0;

    int row = findUnitCode(table, code);
    if (row >= 0) {
        copyName(table.rows[row], name);
        return;
    }
    if (code[0] == 0)
        return;

    const char first = code[0];
    const char second = code[1];
    // A known first letter with an unmatched second is neither reported nor cleared: "pz" stays as
    // it is and name is not touched.
    bool firstKnown = false;
    for (const CodeRewrite& rewrite : kRewrites) {
        if (rewrite.first != first)
            continue;
        firstKnown = true;
        // The list may begin with '\0', so its length is passed along; a search that ended at the
        // zero would miss the '.' after it.
        if (std::memchr(rewrite.seconds, second, rewrite.secondCount)) {
            std::strcpy(code, rewrite.newCode);
            break;
        }
    }
    if (first == ' ') {
        code[0] = 0;
    } else if (!firstKnown) {
        char message[160];
        std::snprintf(message, sizeof message,
                      "Die Einheit:\r%s\nim Rezept:\n%.67s\rkonnte nicht konvertiert werden.", code,
                      recipeTitle);
        ui.showMessage(message, MessageKind::warning);
        code[0] = 0;
    }
    // A cleared code finds no row, since none has an empty code, and name keeps its content.
    row = findUnitCode(table, code);
    if (row >= 0)
        copyName(table.rows[row], name);
}

void convertImportedUnit(double& quantity, char* code) {
    if (code[0] == 0 || quantity == 0)
        return;
    lowerInPlace(code, 3);
    for (const Conversion& conversion : kConversions) {
        if (code[0] == conversion.code[0] && code[1] == conversion.code[1]) {
            quantity *= conversion.factor;
            // All four bytes are cleared so that nothing of the old code remains behind a shorter
            // one: 5 dl becomes 0.5 l.
            std::memset(code, 0, 4);
            std::strcpy(code, conversion.newCode);
            return;
        }
    }
}

bool isMealMasterUnitField(const UnitTable& table, const char* p) {
    if (p[2] != ' ')
        return false;
    char text[3] = {static_cast<char>(toLowerAscii(static_cast<unsigned char>(p[0]))),
                    static_cast<char>(toLowerAscii(static_cast<unsigned char>(p[1]))), 0};
    // A one-letter code must stand in the first column: "g " is cut to "g", but " g" is looked up
    // as it is and fails.
    if (text[1] == ' ') {
        text[1] = 0;
        if (text[0] == ' ')
            return true;
    }
    return findUnitCode(table, text) >= 0;
}

// Reads the case before any lowering; the table has no row "t", so isMealMasterUnitField answers
// false for both spellings.
const char* mealMasterSpoonCode(const char* p) {
    if (p[1] != ' ' || p[2] != ' ')
        return nullptr;
    if (p[0] == 't')
        return "ts";
    return p[0] == 'T' ? "tb" : nullptr;
}

// The known word must begin with the first three characters of the given one, lower-cased, not the
// other way round: "k" passes through "kg ", "Pr." through "pr.". An empty word matches at once.
bool isBsUnitToken(const UnitTable& table, std::string_view word) {
    const std::string start = lowered(word.substr(0, 3));
    for (const char* unitWord : kBsUnitWords) {
        if (startsWith(unitWord, start))
            return true;
    }
    for (int i = 0; i < table.count; ++i) {
        if (startsWith(fieldText(table.rows[i].code), start))
            return true;
    }
    return false;
}

int findRezKonvUnit(const UnitTable& table, std::string_view column) {
    column = column.substr(0, std::min<std::size_t>(column.size(), 10));
    const std::size_t nul = column.find('\0');
    if (nul != std::string_view::npos)
        column = column.substr(0, nul);
    std::size_t skipped = 0;
    // At most 9 blanks are skipped, so a column of 10 blanks leaves one to compare with the blank
    // name of the no-unit row.
    while (skipped < 9 && skipped < column.size() && column[skipped] == ' ')
        ++skipped;
    std::string_view word = column.substr(skipped);
    while (word.size() > 1 && word.back() == ' ')
        word.remove_suffix(1);
    for (int i = 0; i < table.count; ++i) {
        if (compareNoCase(word, fieldText(table.rows[i].name)) == 0)
            return i;
    }
    return -1;
}

}  // namespace topfland
