#include "core/scaling/servings_text.h"

#include <cmath>

#include "core/common/letter_case.h"
#include "core/common/decimal_text.h"

namespace topfland {
namespace {

// More servings than any recipe is written for: such a number is a year, a size or a typo.
constexpr double kMostServings = 10000;

struct NumberWord {
    const char* word;
    int value;
};

constexpr NumberWord kNumberWords[] = {
    {"ein", 1},   {"eine", 1},    {"einen", 1},   {"einem", 1},  {"zwei", 2},  {"drei", 3},
    {"vier", 4},  {"fünf", 5},    {"sechs", 6},   {"sieben", 7}, {"acht", 8},  {"neun", 9},
    {"zehn", 10}, {"elf", 11},    {"zwölf", 12},  {"one", 1},    {"two", 2},   {"three", 3},
    {"four", 4},  {"five", 5},    {"six", 6},     {"seven", 7},  {"eight", 8}, {"nine", 9},
    {"ten", 10},  {"eleven", 11}, {"twelve", 12},
};

// The Windows-1252 fraction characters.
double fractionCharacter(unsigned char c) {
    switch (c) {
        case 0xBC:
            return 0.25;
        case 0xBD:
            return 0.5;
        case 0xBE:
            return 0.75;
        default:
            return 0;
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0xC0;
}

// Where a number was found: its value and the characters it covers.
struct FoundNumber {
    double value = 0;
    std::size_t begin = 0, end = 0;
};

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

double digitsValue(std::string_view digits) {
    double value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// "a/b" at i, or 0 with end unchanged.
double fractionAt(std::string_view text, std::size_t i, std::size_t& end) {
    const std::size_t numeratorEnd = skipDigits(text, i);
    if (numeratorEnd == i || numeratorEnd >= text.size() || text[numeratorEnd] != '/')
        return 0;
    const std::size_t denominatorEnd = skipDigits(text, numeratorEnd + 1);
    const double denominator =
        digitsValue(text.substr(numeratorEnd + 1, denominatorEnd - numeratorEnd - 1));
    if (denominator < 1)
        return 0;
    end = denominatorEnd;
    return digitsValue(text.substr(i, numeratorEnd - i)) / denominator;
}

// A number written in digits at i: "4", "4,5", "4.5", "1/2", "1 1/2", "1½", "½".
FoundNumber digitsAt(std::string_view text, std::size_t i) {
    FoundNumber found{0, i, i};
    if (const double part = fractionCharacter(static_cast<unsigned char>(text[i])); part != 0)
        return {part, i, i + 1};
    if (const double fraction = fractionAt(text, i, found.end); fraction != 0) {
        found.value = fraction;
        return found;
    }
    std::size_t end = skipDigits(text, i);
    if (end < text.size() && text[end] == '/')
        return found;  // a fraction with nothing or 0 below the line is no number
    found.value = digitsValue(text.substr(i, end - i));
    if (end + 1 < text.size() && (text[end] == ',' || text[end] == '.') && isDigit(text[end + 1])) {
        const std::size_t decimalsEnd = skipDigits(text, end + 1);
        found.value += digitsValue(text.substr(end + 1, decimalsEnd - end - 1)) /
                       std::pow(10.0, static_cast<double>(decimalsEnd - end - 1));
        end = decimalsEnd;
    } else if (end < text.size() && fractionCharacter(static_cast<unsigned char>(text[end])) != 0) {
        found.value += fractionCharacter(static_cast<unsigned char>(text[end]));
        ++end;
    } else if (end + 1 < text.size() && text[end] == ' ' && isDigit(text[end + 1])) {
        std::size_t fractionEnd = end;
        if (const double fraction = fractionAt(text, end + 1, fractionEnd);
            fraction != 0 && fraction < 1) {
            found.value += fraction;
            end = fractionEnd;
        }
    }
    found.end = end;
    return found;
}

// A number word that stands as a word of its own at i, or a value of 0.
FoundNumber wordAt(std::string_view text, std::size_t i) {
    std::size_t end = i;
    while (end < text.size() && isLetter(static_cast<unsigned char>(text[end])))
        ++end;
    const std::string_view word = text.substr(i, end - i);
    for (const NumberWord& entry : kNumberWords) {
        if (compareNoCase(word, entry.word) == 0)
            return {static_cast<double>(entry.value), i, end};
    }
    return {0, i, end};
}

// The first number of the text, with the rest of a range ("-6", " bis 6", " to 6") counted
// into its end; a value of 0 when there is none.
FoundNumber firstNumber(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        FoundNumber found;
        if (isDigit(text[i]) || fractionCharacter(c) != 0) {
            found = digitsAt(text, i);
        } else if (isLetter(c) && (i == 0 || !isLetter(static_cast<unsigned char>(text[i - 1])))) {
            found = wordAt(text, i);
            if (found.value == 0) {
                i = found.end - 1;
                continue;
            }
        } else {
            continue;
        }
        return found;
    }
    return {};
}

// Moves end past a range's second number: "-6", " - 6", " bis 6", " to 6", "/6" is none.
std::size_t rangeEnd(std::string_view text, std::size_t end) {
    std::size_t i = end;
    while (i < text.size() && text[i] == ' ')
        ++i;
    std::size_t after = i;
    if (i < text.size() && (text[i] == '-' || static_cast<unsigned char>(text[i]) == 0x96)) {
        after = i + 1;
    } else if (text.substr(i, 4) == "bis " || text.substr(i, 3) == "to ") {
        after = i + (text[i] == 'b' ? 4 : 3);
    } else {
        return end;
    }
    while (after < text.size() && text[after] == ' ')
        ++after;
    if (after >= text.size() || !isDigit(text[after]))
        return end;
    return digitsAt(text, after).end;
}

}  // namespace

std::optional<double> servingsFromText(std::string_view text) {
    const FoundNumber found = firstNumber(text);
    if (found.value <= 0 || found.value > kMostServings)
        return std::nullopt;
    return found.value;
}

std::string servingsTextFor(std::string_view text, double servings) {
    const std::string number = decimalText(servings, 2);
    const FoundNumber found = firstNumber(text);
    if (found.value <= 0)
        return number + " Portionen";
    return std::string(text.substr(0, found.begin)) + number +
           std::string(text.substr(rangeEnd(text, found.end)));
}

}  // namespace topfland
