/*
 * Turns an exact quantity and its unit code into the text, unit and number to show. readableAmount
 * asks measureOf for the kind of unit: weights and volumes go through metricAmount, spoons through
 * spoonUnitFor and fractionText, and the rest stay in their own unit as a fraction or decimal. The
 * number is read back from the finished text by valueOf, so it carries the same rounding.
 * amountText joins quantity and unit.
 */
#include "core/scaling/readable_amount.h"

#include <cmath>
#include <cstdio>

#include "core/common/fixed_text.h"
#include "core/common/decimal_text.h"
#include "core/scaling/unit_kinds.h"

namespace topfland {
namespace {

struct Fraction {
    double value;
    const char* text;
};

// The ends 0 and 1 have no text: a rest nearest to them leaves just the whole number, raised by
// one for 1.
constexpr Fraction kFractions[] = {
    {0, ""},          {1.0 / 8, "1/8"}, {1.0 / 4, "1/4"}, {1.0 / 3, "1/3"},
    {1.0 / 2, "1/2"}, {2.0 / 3, "2/3"}, {3.0 / 4, "3/4"}, {1, ""},
};

// Below this a count has no fraction a cook would write.
constexpr double kSmallestFraction = 1.0 / 16;

// Division leaves tiny errors, so the step count may miss a whole number by a millionth, scaled up
// for counts above 1.
bool isMultipleOf(double value, double step) {
    const double steps = value / step;
    return std::fabs(steps - std::round(steps)) < 1e-6 * (steps > 1 ? steps : 1);
}

std::string twoSignificantDigits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2g", value);
    std::string result(text);
    for (char& c : result) {
        if (c == '.')
            c = ',';
    }
    return result;
}

// The small unit below 1000 and the large one from 1000 on: g and kg, ml and l.
struct MetricPair {
    const char* small;
    const char* large;
};

// Grams or millilitres: halves below 10, whole below 100, fives below 1000, then the large
// unit with one decimal (two where the amount is in quarters: 1,25 kg), whole from 10 on.
std::pair<std::string, std::string> metricAmount(double base, MetricPair units) {
    double rounded = base < 10    ? std::round(base * 2) / 2
                     : base < 100 ? std::round(base)
                                  : std::round(base / 5) * 5;
    // Halves would turn 0.2 into 0, so amounts under 1 keep two significant digits instead.
    if (base < 1)
        return {twoSignificantDigits(base), units.small};
    // Tests the rounded number: 998 rounds to 1000 and so reads 1 kg, not 1000 g.
    if (rounded < 1000)
        return {decimalText(rounded, 1), units.small};
    const double large = base / 1000;
    // Quarters are tested first, so 12500 g gives 12,5 kg although other amounts from 10 on are
    // whole.
    if (isMultipleOf(large, 0.25))
        return {decimalText(large, 2), units.large};
    return {decimalText(large, large < 10 ? 1 : 0), units.large};
}

struct SpoonUnit {
    const char* code;
    double teaspoons;
};

// Largest first, as spoonUnitFor takes the first that fits; teaspoons must stay last because it
// falls back on index 2.
constexpr SpoonUnit kSpoonUnits[] = {{"c", 48}, {"tb", 3}, {"ts", 1}};

// How far a measure may be off the nearest quarter for the amount to be shown in it.
constexpr double kSpoonTolerance = 0.05;

// The largest measure that holds at least one, in quarters give or take kSpoonTolerance
// (16 EL -> 1 Tasse, 13 TL -> 4 1/4 EL, but 4 TL stay); else teaspoons.
const SpoonUnit& spoonUnitFor(double teaspoons) {
    for (const SpoonUnit& unit : kSpoonUnits) {
        const double amount = teaspoons / unit.teaspoons;
        const double quarters = std::round(amount * 4) / 4;
        // The tolerance grows with the amount. 4 teaspoons are 1.333 tb, 0.083 off the nearest
        // quarter where 0.067 is allowed; 16 are 5.333, just as far off, but 0.267 is allowed.
        if (amount >= 1 && std::fabs(quarters - amount) <= kSpoonTolerance * amount)
            return unit;
    }
    return kSpoonUnits[2];
}

// The number of a text made here: "1 1/2", "3/4", "2,7", "12".
double valueOf(std::string_view text) {
    double value = 0;
    double number = 0;
    double divisor = 0;  // after a comma: the place of the next digit
    // Runs one step past the end with a blank, which adds the last number to the sum.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (c >= '0' && c <= '9') {
            if (divisor > 0) {
                number += (c - '0') / divisor;
                divisor *= 10;
            } else {
                number = number * 10 + (c - '0');
            }
        } else if (c == ',') {
            divisor = 10;
        } else if (c == '/') {
            // In "1 1/2" the blank has already put 1 in value, so this returns 1 + 1/2 = 1.5. With
            // no blank after the slash, end is npos and substr stops at the end of the text.
            const std::size_t end = text.find(' ', i);
            const std::string_view below = text.substr(i + 1, end - i - 1);
            return value + number / valueOf(below);
        } else {
            value += number;
            number = 0;
            divisor = 0;
        }
    }
    return value;
}

}  // namespace

std::string unitNameOf(const UnitTable& units, std::string_view code) {
    const int row = findUnitCode(units, code);
    return row < 0 ? std::string(code) : std::string(fieldText(units.rows[row].name));
}

std::string fractionText(double value) {
    if (value < kSmallestFraction)
        return twoSignificantDigits(value);
    if (value >= 20)
        return decimalText(std::round(value), 0);
    if (value >= 10) {
        const double halves = std::round(value * 2) / 2;
        const double whole = std::floor(halves);
        return decimalText(whole, 0) + (halves > whole ? " 1/2" : "");
    }
    double whole = std::floor(value);
    const double rest = value - whole;
    const Fraction* nearest = &kFractions[0];
    for (const Fraction& fraction : kFractions) {
        // Eighths are kept for amounts below 1: 2.1 becomes 2 and 2.15 becomes 2 1/4.
        if (fraction.value == 1.0 / 8 && whole > 0)
            continue;
        if (std::fabs(fraction.value - rest) < std::fabs(nearest->value - rest))
            nearest = &fraction;
    }
    // A rest nearest to 1 carries over: 2.9 gives 3, and 0.95 gives 1.
    if (nearest->value == 1)
        ++whole;
    if (whole == 0)
        return nearest->text;
    const std::string wholeText = decimalText(whole, 0);
    return *nearest->text ? wholeText + " " + nearest->text : wholeText;
}

ReadableAmount readableAmount(const UnitTable& units, double quantity, std::string_view code,
                              std::string_view unitName) {
    if (quantity == 0)
        return {"", std::string(code), std::string(unitName)};
    const UnitMeasure measure = measureOf(code);
    std::string quantityText;
    std::string shownCode(code);
    switch (measure.kind) {
        case UnitKind::weight:
        case UnitKind::volume: {
            const MetricPair pair =
                measure.kind == UnitKind::weight ? MetricPair{"g", "kg"} : MetricPair{"ml", "l"};
            auto [text, metricCode] = metricAmount(quantity * measure.base, pair);
            quantityText = text;
            shownCode = metricCode;
            break;
        }
        case UnitKind::spoons: {
            const double teaspoons = quantity * measure.base;
            const SpoonUnit& unit = spoonUnitFor(teaspoons);
            quantityText = fractionText(teaspoons / unit.teaspoons);
            shownCode = unit.code;
            break;
        }
        case UnitKind::counted:
        case UnitKind::own:
            quantityText = countsInFractions(code) ? fractionText(quantity)
                                                   : decimalText(quantity, quantity < 10 ? 1 : 0);
            break;
    }
    // A changed code takes its name from the table, while an unchanged one keeps the row's own.
    // The value of an amount shown as 2,7 is 2.7, even if the exact one was 2.666.
    return {quantityText, shownCode,
            shownCode == code ? std::string(unitName) : unitNameOf(units, shownCode),
            valueOf(quantityText)};
}

std::string amountText(const ReadableAmount& amount) {
    // A unit of blanks alone counts as none, so no space trails the number.
    if (amount.quantity.empty() || amount.unit.find_first_not_of(' ') == std::string::npos)
        return amount.quantity;
    return amount.quantity + " " + amount.unit;
}

}  // namespace topfland
