// Numbers as a German cook writes them: a decimal comma, no trailing zeros.
#pragma once

#include <string>

namespace topfland {

// value rounded to at most decimals places, with a comma: 2.70 -> "2,7", 3.0 -> "3".
std::string decimalText(double value, int decimals);

}  // namespace topfland
