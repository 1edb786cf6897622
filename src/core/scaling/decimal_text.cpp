/*
 * Prints a number with fixed decimals, then drops trailing zeros and turns the point into a comma:
 * 2.50 gives 2,5 and 3.0 gives 3.
 */
#include "core/scaling/decimal_text.h"

#include <cstdio>

namespace topfland {

std::string decimalText(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string result(text);
    if (const auto point = result.find('.'); point != std::string::npos) {
        while (result.back() == '0')
            result.pop_back();
        if (result.back() == '.')
            result.pop_back();
        else
            result[point] = ',';
    }
    // Left by -0.04 at one decimal.
    if (result == "-0")
        result = "0";
    return result;
}

}  // namespace topfland
