/*
 * Splits an ingredient line into amount, unit and text. parseIngredientLine reads the amount from
 * the UTF-8 line, converts the remainder to Windows-1252 and looks up its first word with
 * findUnit; setUnit then converts the unit and settles its name. The order matters, since the
 * fraction signs are matched as UTF-8 while the unit words are Windows-1252. The reading helpers
 * take a position by reference and move it behind what they read.
 */
#include "core/exchange/ingredient_line.h"

#include <cstring>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/exchange/code_page.h"

namespace topfland {
namespace {

struct VulgarFraction {
    const char* utf8;
    double value;
};

// The signs are compared as UTF-8 bytes, so they have to be read before the line is converted.
constexpr VulgarFraction kVulgarFractions[] = {
    {"\xC2\xBD", 0.5},         {"\xC2\xBC", 0.25},        {"\xC2\xBE", 0.75},
    {"\xE2\x85\x93", 1.0 / 3}, {"\xE2\x85\x94", 2.0 / 3}, {"\xE2\x85\x95", 0.2},
    {"\xE2\x85\x9B", 0.125},   {"\xE2\x85\x9C", 0.375},   {"\xE2\x85\x9D", 0.625},
    {"\xE2\x85\x9E", 0.875},
};

// A word is compared with the result of bareWord, so an entry with a capital letter or a closing
// dot would not match.
struct UnitWord {
    const char* word;  // lower case, Windows-1252, without a closing "." or plural mark
    const char* code;
};

// Spellings of units that the table's names do not cover, German and English.
constexpr UnitWord kUnitWords[] = {
    {"el", "tb"},
    {"essl", "tb"},
    {"eßl", "tb"},
    {"esslöffel", "tb"},
    {"eßlöffel", "tb"},
    {"tl", "ts"},
    {"teel", "ts"},
    {"teelöffel", "ts"},
    {"tasse", "c"},
    {"tassen", "c"},
    {"gramm", "g"},
    {"gr", "g"},
    {"kilo", "kg"},
    {"ltr", "l"},
    {"liter", "l"},
    {"milliliter", "ml"},
    {"scheibe", "sl"},
    {"scheiben", "sl"},
    {"bund", "bn"},
    {"bünde", "bn"},
    {"zweig", "bn"},
    {"zweige", "bn"},
    {"stück", "ea"},
    {"stk", "ea"},
    {"st", "ea"},
    {"stücke", "ea"},
    {"spritzer", "ds"},
    {"schuss", "ds"},
    {"tropfen", "dr"},
    {"dose", "cn"},
    {"dosen", "cn"},
    {"pck", "pk"},
    {"pckg", "pk"},
    {"pkg", "pk"},
    {"pk", "pk"},
    {"päckchen", "pk"},
    {"packung", "pk"},
    {"packungen", "pk"},
    {"prise", "pn"},
    {"prisen", "pn"},
    {"msp", "pn"},
    {"messerspitze", "pn"},
    {"kl", "sm"},
    {"kleine", "sm"},
    {"kleiner", "sm"},
    {"kleines", "sm"},
    {"mittelgroße", "md"},
    {"mittelgroßer", "md"},
    {"mittlere", "md"},
    {"große", "lg"},
    {"großer", "lg"},
    {"großes", "lg"},
    {"cup", "c"},
    {"cups", "c"},
    {"c", "c"},
    {"tbsp", "tb"},
    {"tbs", "tb"},
    {"tablespoon", "tb"},
    {"tablespoons", "tb"},
    {"tsp", "ts"},
    {"teaspoon", "ts"},
    {"teaspoons", "ts"},
    {"oz", "oz"},
    {"ounce", "oz"},
    {"ounces", "oz"},
    {"lb", "lb"},
    {"lbs", "lb"},
    {"pound", "lb"},
    {"pounds", "lb"},
    {"pint", "pt"},
    {"pints", "pt"},
    {"quart", "qt"},
    {"quarts", "qt"},
    {"gallon", "ga"},
    {"gallons", "ga"},
    {"gram", "g"},
    {"grams", "g"},
    {"kilogram", "kg"},
    {"kilograms", "kg"},
    {"milliliters", "ml"},
    {"millilitre", "ml"},
    {"millilitres", "ml"},
    {"liters", "l"},
    {"litre", "l"},
    {"litres", "l"},
    {"pinch", "pn"},
    {"pinches", "pn"},
    {"dash", "ds"},
    {"dashes", "ds"},
    {"drop", "dr"},
    {"drops", "dr"},
    {"can", "cn"},
    {"cans", "cn"},
    {"package", "pk"},
    {"packages", "pk"},
    {"slice", "sl"},
    {"slices", "sl"},
    {"bunch", "bn"},
    {"bunches", "bn"},
    {"small", "sm"},
    {"medium", "md"},
    {"large", "lg"},
    {"piece", "ea"},
    {"pieces", "ea"},
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the caller's text and lives no longer than that.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

void skipBlanks(std::string_view text, std::size_t& at) {
    while (at < text.size() && isBlank(text[at]))
        ++at;
}

// A vulgar fraction sign at text[at]; at moves behind it.
bool readVulgarFraction(std::string_view text, std::size_t& at, double& value) {
    for (const VulgarFraction& fraction : kVulgarFractions) {
        if (text.substr(at).starts_with(fraction.utf8)) {
            value = fraction.value;
            at += std::strlen(fraction.utf8);
            return true;
        }
    }
    return false;
}

// At most nine digits are taken and further ones stay unread, which bounds the value. When no
// digit stands there, value is still set to 0.
bool readDigits(std::string_view text, std::size_t& at, double& value) {
    const std::size_t start = at;
    value = 0;
    while (at < text.size() && isDigit(text[at]) && at - start < 9)
        value = value * 10 + (text[at++] - '0');
    return at > start;
}

// The length tells the caller how far to skip: one byte for "/", three for the fraction slash in
// UTF-8. It is left as it was when neither is found.
bool startsFractionSlash(std::string_view text, std::size_t at, std::size_t& length) {
    if (at < text.size() && text[at] == '/') {
        length = 1;
        return true;
    }
    if (text.substr(at).starts_with("\xE2\x81\x84")) {  // the fraction slash
        length = 3;
        return true;
    }
    return false;
}

// One number: "2", "1.5", "1,5", "1/2", "½"; at moves behind it.
bool readNumber(std::string_view text, std::size_t& at, double& value) {
    if (readVulgarFraction(text, at, value))
        return true;
    // Reading goes on with a copy of the position, so at stays put when there is no number.
    std::size_t p = at;
    if (!readDigits(text, p, value))
        return false;
    std::size_t slash = 0;
    // A dot or comma belongs to the number just when a digit follows. "1,25" gives 1 + 2 * 0.1 + 5
    // * 0.01, while in "2. Wahl" the number is 2 and the dot is left over.
    if (p + 1 < text.size() && (text[p] == '.' || text[p] == ',') && isDigit(text[p + 1])) {
        ++p;
        double scale = 0.1;
        while (p < text.size() && isDigit(text[p])) {
            value += (text[p++] - '0') * scale;
            scale /= 10;
        }
    } else if (startsFractionSlash(text, p, slash)) {
        std::size_t q = p + slash;
        double denominator = 0;
        // "3/4" gives 3 / 4 = 0.75. A denominator of 0 would mean a division by zero, so "1/0"
        // reads as 1 and the slash stays in the text.
        if (readDigits(text, q, denominator) && denominator >= 1) {
            value /= denominator;
            p = q;
        }
    }
    at = p;
    return true;
}

// The amount at the start: a number, a whole number with a fraction after it ("1 1/2",
// "1½"). False for none, or for a range ("2-3", "2 bis 3").
bool readAmount(std::string_view text, std::size_t& at, double& amount) {
    if (!readNumber(text, at, amount))
        return false;
    std::size_t p = at;
    skipBlanks(text, p);
    double fraction = 0;
    std::size_t q = p;
    // A second number is added just when the first is whole and the second lies between 0 and 1.
    // "1 1/2" becomes 1 + 0.5 = 1.5. In "2 400" the second number is too large, so q is dropped
    // and at stays behind the 2.
    if (amount == static_cast<double>(static_cast<long long>(amount)) &&
        readNumber(text, q, fraction) && fraction < 1 && fraction > 0) {
        amount += fraction;
        at = q;
        p = q;
        skipBlanks(text, p);
    }
    const std::string_view rest = text.substr(p);
    if (rest.starts_with("-") || rest.starts_with("\xE2\x80\x93") || rest.starts_with("bis ")) {
        // The dash takes one byte, "bis " four and the en dash three in UTF-8.
        std::size_t afterDash = p + (rest.starts_with("-") ? 1 : rest.starts_with("bis ") ? 4 : 3);
        skipBlanks(text, afterDash);
        double upper = 0;
        // A range needs a number on its far side: "2-3" is refused, whereas a dash before a word
        // leaves the amount valid. By now at may have moved, so after false the caller must go
        // back to the whole line.
        if (readNumber(text, afterDash, upper))
            return false;
    }
    return true;
}

std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(toLowerAscii(static_cast<unsigned char>(c)));
    return result;
}

// The word without a closing "." and plural marks such as "(n)", "/n", "(s)".
std::string bareWord(std::string_view word) {
    // One plural mark at most is removed, and a word that is nothing but a mark is kept: "Dose(n)"
    // becomes "dose".
    for (const std::string_view mark : {"(n)", "(s)", "(en)", "(e)", "/n", "/s", "/en"}) {
        if (word.size() > mark.size() && word.ends_with(mark)) {
            word.remove_suffix(mark.size());
            break;
        }
    }
    // The dot goes after the mark, so "Pck." becomes "pck". A single "." stays, which keeps the
    // word from becoming empty.
    if (word.size() > 1 && word.back() == '.')
        word.remove_suffix(1);
    return lowered(word);
}

struct FoundUnit {
    std::string code;
    std::string name;
};

// Three lookups in order of precedence: the special case of "gr", the program's unit table, then
// kUnitWords. found is filled just when the result is true.
bool findUnit(const UnitTable& units, std::string_view word, double amount, FoundUnit& found) {
    const std::string bare = bareWord(word);
    // "gr." is "groß" in front of a few things and "Gramm" in front of a weighed amount.
    if (bare == "gr" && amount >= 10) {
        found = {"g", std::string(word)};
        return true;
    }
    if (word.size() <= 10) {
        const int row = findRezKonvUnit(units, word);
        if (row > 0) {
            found = {std::string(fieldText(units.rows[row].code)),
                     std::string(fieldText(units.rows[row].name))};
            return true;
        }
    }
    // The page's own spelling is kept as the unit's name, where it fits.
    for (const UnitWord& unitWord : kUnitWords) {
        if (bare == unitWord.word) {
            // The strict comparison leaves room for a closing NUL in a name field. A spelling that
            // is too long gives an empty name, which makes setUnit take the table's.
            found = {unitWord.code,
                     word.size() < sizeof(UnitEntry::name) ? std::string(word) : std::string()};
            return true;
        }
    }
    return false;
}

// Stores the unit after conversion. The quantity must already be in parsed, since the conversion
// works on both quantity and code.
void setUnit(const UnitTable& units, ParsedIngredient& parsed, FoundUnit unit) {
    char code[4] = {};
    setFieldText(code, unit.code);
    const std::string before = unit.code;
    convertImportedUnit(parsed.quantity, code);
    parsed.unitCode = fieldText(code);
    // Once the conversion has changed the code, the name found for the old one no longer fits, so
    // the table's name for the new code replaces it. A code that the table lacks leaves the name
    // empty.
    if (parsed.unitCode != before || unit.name.empty()) {
        const int row = findUnitCode(units, parsed.unitCode);
        unit.name = row >= 0 ? std::string(fieldText(units.rows[row].name)) : std::string();
    }
    parsed.unitName = unit.name;
}

}  // namespace

ParsedIngredient parseIngredientLine(const UnitTable& units, std::string_view line,
                                     std::size_t* replaced) {
    line = trimmed(line);
    ParsedIngredient parsed;
    std::size_t at = 0;
    double amount = 0;
    // An amount of 0 is treated like none, because a quantity of 0 tells callers that the line
    // names no amount. The whole line then becomes the text.
    if (!readAmount(line, at, amount) || amount <= 0) {
        parsed.text = utf8ToWindows(line, replaced);
        return parsed;
    }
    parsed.quantity = amount;
    skipBlanks(line, at);
    // The amount itself is not converted, so a sign such as "½" in it cannot add to replaced.
    const std::string rest = utf8ToWindows(line.substr(at), replaced);
    // The first word ends at a blank or at the end of the line. "200g Mehl" leaves "g Mehl" here,
    // so the word is "g" although no blank follows the number. A line with nothing but an amount
    // leaves an empty rest and takes the branch without unit.
    const std::size_t wordEnd = std::min(rest.find(' '), rest.size());
    FoundUnit unit;
    if (wordEnd > 0 && findUnit(units, std::string_view(rest).substr(0, wordEnd), amount, unit)) {
        setUnit(units, parsed, unit);
        parsed.text = trimmed(std::string_view(rest).substr(wordEnd));
    } else {
        // The single blank marks an amount without unit, as in "2 Eier" when no lookup knows
        // "Eier"; an empty code is left for lines without amount.
        parsed.unitCode = parsed.unitName = " ";
        parsed.text = rest;
    }
    return parsed;
}

}  // namespace topfland
