// The number of servings a recipe's servings text names, and the text for another number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace topfland {

// The first number of the text: "4 Portionen", "Serves 6", "1 Kuchen (26 cm)", "2-3 Personen"
// (a range counts by its first number), "vier Personen", "1 1/2 Bleche", "0,5 l", "½ Blech".
// None for a text without a number and for a number of 0 or beyond any kitchen.
std::optional<double> servingsFromText(std::string_view text);

// The servings text with its first number (and the rest of a range) replaced by servings:
// "4-6 Personen" for 10 gives "10 Personen"; a text without a number gives "10 Portionen".
std::string servingsTextFor(std::string_view text, double servings);

}  // namespace topfland
