// Quantities as text: the short and the fixed-width form shown and written by the program,
// and the readers of quantity columns and fractions in imported ingredient lines.
#pragma once

#include <string>
#include <string_view>

#include "seam/interaction.h"

namespace topfland {

// The short form: whole numbers above 100 without decimals, the common fractions 1/2, 1/3,
// 2/3, 1/4, 1/8 and 3/8 as such, anything else with four significant digits.
std::string formatQuantity(double quantity);
// The same right-aligned in 7 columns, as the Meal-Master quantity column wants it.
std::string formatQuantityFixed(double quantity);

// The number a decimal text starts with: blanks, a sign, digits with a decimal point and an
// exponent; reading stops at the first other character. 0 when the text starts with no
// number, and for a number too large (or too small) for a double.
double leadingNumber(std::string_view text);

// The whole number a text starts with (blanks, a sign, digits), held to the range of int.
int leadingInteger(std::string_view text);

// Sums the words of the quantity columns (the first 8 characters) of a Meal-Master or
// RezKonv ingredient line; "1 1/2" gives 1.5.
double parseQuantityField(Interaction& ui, std::string_view line);
// a/b for a word holding "a/b"; a denominator below 1 is reported and counts as 1.
double parseFraction(Interaction& ui, std::string_view word);

// A range ("1-2 tb Margarine") is kept as its lower end in the quantity and "-" and its
// upper end in front of the row text ("-2 Margarine"). The upper end and the text after it
// of such a row text; false for a text that begins with no range's upper end.
bool splitRangeTop(std::string_view text, std::string_view& rangeTop, std::string_view& rest);

}  // namespace topfland
