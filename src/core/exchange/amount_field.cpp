/*
 * Converts between the quantity columns of an ingredient line and a double, with a range's upper
 * end carried along as text. Reading looks for a dash between two digits, parses what stands
 * before it and keeps the rest as written. Writing tries forms from best to worst: the exact
 * amount with the range, the exact amount alone, then the nearest one that fits. A candidate
 * counts as exact when it gives the same double back, compared without tolerance.
 */
#include "core/exchange/amount_field.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/units/quantity_text.h"

namespace topfland {
namespace {

constexpr std::size_t kQuantityColumns = 7;
// The denominators of the fractions the formats write.
constexpr int kDenominators[] = {2, 3, 4, 8};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where a range's "-" stands in the quantity columns: between two digits.
std::size_t rangeDash(std::string_view columns) {
    const std::string_view field = columns.substr(0, kQuantityColumns);
    // The loop leaves out the first and last character, so both neighbours exist. Writing the
    // bound as i + 1 also keeps an empty field from wrapping around below zero.
    for (std::size_t i = 1; i + 1 < field.size(); ++i) {
        if (field[i] == '-' && isDigit(field[i - 1]) && isDigit(field[i + 1]))
            return i;
    }
    return std::string_view::npos;
}

std::string rightAligned(std::string text, std::size_t width, char decimalPoint) {
    // The point is replaced throughout the text, so a range's upper end gets the same decimal sign
    // as the amount. Text longer than width is returned uncut.
    std::replace(text.begin(), text.end(), '.', decimalPoint);
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

// The shortest decimal form that reads back as the amount, within width characters.
std::string exactDecimal(double quantity, std::size_t width) {
    // Seventeen significant digits identify any double, so the first match on the way up is the
    // shortest.
    for (int digits = 1; digits <= 17; ++digits) {
        char text[40];
        std::snprintf(text, sizeof text, "%.*g", digits, quantity);
        const std::string_view written(text);
        // An exponent form is passed over rather than ending the search: 250 gives "2e+02" and
        // "2.5e+02" before three digits give "250".
        if (written.size() > width || written.find('e') != std::string_view::npos)
            continue;
        if (leadingNumber(written) == quantity)
            return std::string(written);
    }
    return {};
}

// "w n/d" or "n/d" as the readers add it up (the whole number, then the fraction).
std::string exactFraction(double quantity, std::size_t width) {
    const double whole = std::floor(quantity);
    if (whole < 0 || whole > 1e6)
        return {};
    for (const int denominator : kDenominators) {
        for (int numerator = 1; numerator < denominator; ++numerator) {
            const double fraction = double(numerator) / double(denominator);
            // The sum is built with the same division and addition as the comment above describes,
            // so that its rounding matches and == can be used. Smaller denominators come first, so
            // 0.5 is found as 1/2 and not as 2/4.
            const double sum = whole == 0 ? fraction : whole + fraction;
            if (sum != quantity)
                continue;
            std::string text;
            if (whole > 0)
                text = std::to_string(static_cast<long>(whole)) + " ";
            text += std::to_string(numerator);
            text += '/';
            text += std::to_string(denominator);
            if (text.size() <= width)
                return text;
        }
    }
    return {};
}

}  // namespace

std::string exactAmount(double quantity, std::size_t width) {
    std::string usual = formatQuantity(quantity);
    if (usual.size() <= width && usual.find('/') == std::string::npos &&
        leadingNumber(usual) == quantity)
        return usual;
    // Both forms are made and their lengths decide: 0.5 gives "1/2" against "0.5", and the tie
    // goes to the fraction; 1.5 gives "1 1/2" against "1.5", and the decimal wins.
    std::string fraction = exactFraction(quantity, width);
    std::string decimal = exactDecimal(quantity, width);
    // A common fraction reads better than as many digits ("1/8" rather than "0.125").
    if (!fraction.empty() && (decimal.empty() || fraction.size() <= decimal.size()))
        return fraction;
    return decimal;
}

AmountField readAmountField(Interaction& ui, std::string_view columns) {
    AmountField field;
    columns = columns.substr(0, kQuantityColumns + 1);
    const std::size_t dash = rangeDash(columns);
    if (dash == std::string_view::npos) {
        field.quantity = parseQuantityField(ui, columns);
        return field;
    }
    field.quantity = parseQuantityField(ui, columns.substr(0, dash));
    // With "8-10   " the dash is at 1, so five characters follow it, and trimming leaves "10".
    std::string_view top = columns.substr(dash + 1, kQuantityColumns - dash - 1);
    while (!top.empty() && top.back() == ' ')
        top.remove_suffix(1);
    field.rangeTop = std::string(top);
    return field;
}

std::string textWithRangeTop(std::string_view rangeTop, std::string_view text) {
    if (rangeTop.empty())
        return std::string(text);
    return "-" + std::string(rangeTop) + " " + std::string(text);
}

std::string exactAmountField(double quantity, std::string_view rangeTop, std::size_t width,
                             char decimalPoint) {
    // No amount is written as blank columns, whatever rangeTop holds.
    if (quantity == 0)
        return std::string(width, ' ');
    std::string amount = exactAmount(quantity, width);
    if (amount.empty())
        return {};
    if (!rangeTop.empty()) {
        amount += "-" + std::string(rangeTop);
        // exactAmount has checked the amount alone, so the width is tested again with the range's
        // end added.
        if (amount.size() > width)
            return {};
    }
    return rightAligned(amount, width, decimalPoint);
}

std::string nearestAmountField(double quantity, std::size_t width, char decimalPoint) {
    // A whole number too long for the columns is written whole: the line shifts, as the
    // layout has always had it.
    if (quantity == std::trunc(quantity) && std::fabs(quantity) < 1e15)
        return rightAligned(std::to_string(static_cast<long long>(quantity)), width, decimalPoint);
    // Digits are given up one at a time until the text fits: a seventh in 7 columns goes from
    // "0.1428571" over "0.142857" to "0.14286".
    for (int digits = static_cast<int>(width); digits > 0; --digits) {
        char text[40];
        std::snprintf(text, sizeof text, "%.*g", digits, quantity);
        if (std::string_view(text).size() <= width)
            return rightAligned(text, width, decimalPoint);
    }
    return {};
}

std::string amountColumns(double quantity, std::string_view& text, std::size_t width,
                          char decimalPoint) {
    std::string_view top;
    std::string_view rest;
    if (quantity != 0 && splitRangeTop(text, top, rest)) {
        std::string field = exactAmountField(quantity, top, width, decimalPoint);
        // text loses its range only once the range is in the columns; otherwise it stays in front
        // of the words and the amount is written alone below.
        if (!field.empty()) {
            text = rest;
            return field;
        }
    }
    std::string field = exactAmountField(quantity, {}, width, decimalPoint);
    return field.empty() ? nearestAmountField(quantity, width, decimalPoint) : field;
}

}  // namespace topfland
