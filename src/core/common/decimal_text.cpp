/*
 * Formats with printf rounding, then trims zeros and swaps the point for a comma in place.
 */
#include "core/common/decimal_text.h"

#include <cstdio>
#include <cstring>

namespace topfland {

std::string decimalText(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::size_t length = std::strlen(text);
    if (char* point = std::strchr(text, '.')) {
        while (text[length - 1] == '0')
            --length;
        if (text + length - 1 == point)
            --length;
        else
            *point = ',';
    }
    // A small negative value can round to zero: -0.04 with one decimal gives "-0.0", trimmed to
    // "-0".
    if (length == 2 && text[0] == '-' && text[1] == '0')
        return "0";
    return std::string(text, length);
}

}  // namespace topfland
