/*
 * Converts recipe quantities between numbers and text. Formatting goes through formatWith, which
 * chooses between a common fraction, a whole number and a general form with four significant
 * digits. Parsing rests on leadingNumber, which reads the number a text starts with and ignores
 * what follows; parseQuantityField adds up the words of a field and hands those with a slash to
 * parseFraction, which warns the user through Interaction about a bad denominator.
 */
#include "core/units/quantity_text.h"

#include <charconv>
#include <cstdio>

namespace topfland {
namespace {

struct CommonFraction {
    double low, high;
    const char* text;
};

// Checked in this order; the bounds are strict.
constexpr CommonFraction kFractions[] = {
    {0.499, 0.501, "1/2"}, {0.332, 0.334, "1/3"}, {0.665, 0.667, "2/3"},
    {0.249, 0.251, "1/4"}, {0.124, 0.126, "1/8"}, {0.374, 0.376, "3/8"},
};

// Truncating to an int is only defined below 2^31; beyond, the general form takes over.
constexpr double kLargestWholeNumber = 2147483647.0;

std::string printed(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The cast drops the decimals, so value must lie within the range of int; formatWith checks this
// before the call.
std::string printedWhole(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, static_cast<int>(value));
    return text;
}

std::string formatWith(double x, const char* wholeFormat, const char* generalFormat,
                       int fractionWidth) {
    if (x > 0.999) {
        // Above 100 the decimals are cut off, not rounded: 250.7 gives "250". This also keeps
        // 12000 from appearing as "1.2e+04", which the four-digit general form would make of it.
        if (x > 100 && x <= kLargestWholeNumber)
            return printedWhole(wholeFormat, x);
        return printed(generalFormat, x);
    }
    // Only values up to 0.999 get here, so 0.5 becomes "1/2" but 1.5 stays "1.5". Zero, negative
    // values and unlisted fractions such as 0.2 fall through to the general form.
    for (const CommonFraction& fraction : kFractions) {
        if (x > fraction.low && x < fraction.high) {
            std::string text(fraction.text);
            // Right-aligns the fraction. fractionWidth must be at least the length of the text,
            // since the unsigned subtraction would otherwise wrap to a huge count.
            return std::string(static_cast<std::size_t>(fractionWidth) - text.size(), ' ') + text;
        }
    }
    return printed(generalFormat, x);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

void reportBadFraction(Interaction& ui, std::string_view word) {
    std::string message = "Fehlerhaft formatierte Zutatenzeile:\n";
    message += word;
    ui.showMessage(message, MessageKind::warning);
}

}  // namespace

std::string formatQuantity(double quantity) {
    return formatWith(quantity, "%d", "%.4g", 3);
}

std::string formatQuantityFixed(double quantity) {
    return formatWith(quantity, "%7d", "%7.4g", 7);
}

// Returns 0 both for a text without a number and for a real zero; callers cannot tell them apart.
// Reading stops at the first character that does not fit, so "1/2" gives 1.
double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t start = i;
    std::size_t end = skipDigits(text, i);
    bool anyDigit = end > start;
    if (end < text.size() && text[end] == '.') {
        const std::size_t afterPoint = skipDigits(text, end + 1);
        anyDigit = anyDigit || afterPoint > end + 1;
        end = afterPoint;
    }
    // Digits on either side of the point are enough, so ".5" and "5." are numbers but "." is not.
    if (!anyDigit)
        return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponentEnd = skipDigits(text, exponent);
        // The exponent counts only if it has digits; in "2e" or "2e+" the number ends before the
        // letter and gives 2.
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    double value = 0;
    // A whole number of up to 15 digits (most quantities) is exact as a double when summed
    // up digit by digit; anything else goes to the full conversion.
    if (end - start <= 15 && skipDigits(text, start) == end) {
        for (std::size_t digit = start; digit < end; ++digit)
            value = value * 10 + (text[digit] - '0');
        return negative ? -value : value;
    }
    // from_chars ignores the locale, so the point is the decimal sign everywhere. It accepts no
    // leading plus, which is why the sign was taken off above. A value out of range, such as
    // "1e999", gives 0.
    const auto result = std::from_chars(text.data() + start, text.data() + end, value);
    if (result.ec != std::errc())
        return 0;
    return negative ? -value : value;
}

// Reads leading digits after blanks and a sign, limiting the result to the range of int; without
// digits it returns 0.
int leadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        // Once past 2147483648 the value stops growing while the remaining digits are still
        // skipped, so a long digit string cannot overflow the long long and ends up at the limit
        // below.
        if (value <= 2147483648LL)
            value = value * 10 + (text[i] - '0');
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return 2147483647;
    if (value < -2147483648LL)
        return -2147483647 - 1;
    return static_cast<int>(value);
}

double parseQuantityField(Interaction& ui, std::string_view line) {
    // The quantity takes up the first 8 characters of the line, or fewer if a NUL comes earlier.
    std::string_view field = line.substr(0, 8);
    field = field.substr(0, field.find('\0'));
    double sum = 0;
    std::size_t i = 0;
    while (i < field.size()) {
        while (i < field.size() && field[i] == ' ')
            ++i;
        const std::size_t end = std::min(field.find(' ', i), field.size());
        const std::string_view word = field.substr(i, end - i);
        i = end;
        if (word.empty())
            continue;
        const double number = leadingNumber(word);
        // Skips words that are no number, and also those with a zero numerator such as "0/0",
        // which therefore raise no warning.
        if (number == 0)
            continue;
        // Adding the words makes mixed numbers work: "1 1/2" gives 1 + 0.5 = 1.5.
        sum += word.find('/') != std::string_view::npos ? parseFraction(ui, word) : number;
    }
    return sum;
}

// Splits "-1/2 Tasse" into "1/2" and "Tasse". The digit after the dash is required, so a
// continuation text like "- fein gehackt" is no range. On false neither output is touched.
bool splitRangeTop(std::string_view text, std::string_view& rangeTop, std::string_view& rest) {
    if (text.size() < 2 || text[0] != '-' || !isDigit(text[1]))
        return false;
    const std::size_t blank = std::min(text.find(' '), text.size());
    const std::string_view top = text.substr(1, blank - 1);
    // Any other character before the blank rejects the whole text, so "-3er Pack" is not read as a
    // range.
    if (top.find_first_not_of("0123456789./") != std::string_view::npos)
        return false;
    rangeTop = top;
    rest = text.substr(std::min(blank + 1, text.size()));
    return true;
}

double parseFraction(Interaction& ui, std::string_view word) {
    const double numerator = leadingNumber(word);
    const std::size_t slash = word.find('/');
    if (slash == std::string_view::npos)
        return numerator;
    double denominator = leadingNumber(word.substr(slash + 1));
    // Catches a missing denominator ("1/" reads as 0) as well as zero, negative ones and those
    // below 1. After the warning, dividing by 1 keeps the numerator: "3/0" gives 3.
    if (!(denominator >= 1)) {
        reportBadFraction(ui, word);
        denominator = 1;
    }
    return numerator / denominator;
}

}  // namespace topfland
