/*
 * Tries to bring the unit code of an ingredient row to a code of the table and fills in the unit
 * name, both in place. normalizeRowUnit ends the code after two characters and passes it to
 * normalizeUnitCodeInterim, which lower-cases and left-aligns it, looks it up, and on a miss asks
 * guessedCode and looks it up again. A message goes to the user only when even the first letter is
 * unknown.
 */
#include "db/row_units.h"

#include <cstring>
#include <string>

#include "common/fixed_text.h"

namespace topfland {
namespace {

// Interim copy of the unit vocabulary and its normalisation, private to the maintenance
// until the exchange code's shared unit table is available here.
struct UnitRow {
    const char* code;
    const char* name;
};

// Searched from the top, so the first row of a code supplies its name: "ts" gives "Teel.", not
// "Tl".
constexpr UnitRow kUnitRows[] = {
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

bool nameFromTable(const char* code, char (&name)[20]) {
    for (const UnitRow& row : kUnitRows) {
        if (std::strcmp(row.code, code) == 0) {
            setFieldText(name, row.name);
            return true;
        }
    }
    return false;
}

unsigned char lowerCp1252(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    // In Windows-1252 the accented capitals lie 32 below their small letters, as C4 and E4 for Ä
    // and ä; D7 is the multiplication sign and has no small form.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 32);
    return c;
}

// What a code that the table does not know stands for, judged by its two characters.
const char* guessedCode(char first, char second) {
    struct Guess {
        char first;
        const char* seconds;  // '_' stands for "no second character"
        const char* code;
    };
    static constexpr Guess kGuesses[] = {
        {'b', "_.", "cn"}, {'b', "d", "bn"}, {'d', "_.", "cn"}, {'e', "l", "tb"},
        {'g', "r", "g"},   {'l', ".i", "l"}, {'p', "r", "pn"},  {'p', "_", "pk"},
        {'s', "t", "x"},   {'s', "_", "sl"}, {'t', "l", "ts"},  {'t', "_.a", "c"},
    };
    // strchr finds the character 0 at the end of every list, so a missing second character would
    // match each entry; '_' avoids that.
    const char key = second == 0 ? '_' : second;
    for (const Guess& guess : kGuesses) {
        if (guess.first == first && std::strchr(guess.seconds, key) != nullptr)
            return guess.code;
    }
    return nullptr;
}

void normalizeUnitCodeInterim(Database& db, char (&code)[4], char (&name)[20],
                              std::string_view title) {
    if (code[0] == 0)
        return;
    for (char& c : code)
        c = static_cast<char>(lowerCp1252(static_cast<unsigned char>(c)));
    // " t" is moved to "t" and "t " loses its blank; two blanks become the single one of the
    // no-unit row.
    if (code[0] == ' ' && code[1] != ' ') {
        code[0] = code[1];
        code[1] = 0;
    } else if (code[1] == ' ') {
        code[1] = 0;
    }
    if (nameFromTable(code, name))
        return;
    if (code[0] == 0)
        return;
    const char* guess = guessedCode(code[0], code[1]);
    // The letters tested below are the first letters of kGuesses and have to change with it. A
    // code such as "pz" has one of them but no guess, and is left as it is without a message.
    if (guess) {
        setFieldText(code, guess);
    } else if (std::strchr("bdeglpst", code[0]) == nullptr) {
        if (code[0] != ' ') {
            db.platform.ui.showMessage("Die Einheit:\r" + std::string(code) + "\nim Rezept:\n" +
                                           std::string(title) +
                                           "\rkonnte nicht konvertiert werden.",
                                       MessageKind::warning);
        }
        setFieldText(code, "");
    }
    // Also runs after the code was cleared; no row matches then and name keeps its content.
    nameFromTable(code, name);
}

}  // namespace

void normalizeRowUnit(Database& db, IngredientLine& row, std::string_view recipeTitle) {
    // Ends the code for the string functions that follow, which read up to a zero byte.
    row.unitCode[2] = 0;
    normalizeUnitCodeInterim(db, row.unitCode, row.unit, recipeTitle);
}

}  // namespace topfland
