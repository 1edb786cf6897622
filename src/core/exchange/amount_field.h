// The quantity columns of Meal-Master and RezKonv ingredient lines, written so that the
// readers take back the very amount, and ranges ("1-2", "8-10") kept whole.
//
// A range is stored as its lower end in the quantity and its upper end in front of the row's
// text: "1-2 tb Margarine" is the quantity 1, the unit tb and the text "-2 Margarine". The
// writers put the range back into the quantity columns where it fits.
#pragma once

#include <string>
#include <string_view>

#include "core/units/quantity_text.h"
#include "seam/interaction.h"

namespace topfland {

// What the quantity columns hold: the amount, and the upper end of a range as written ("2",
// "10", "1/2"), or nothing.
struct AmountField {
    double quantity = 0;
    std::string rangeTop;
};

// Reads the quantity columns (the first 8 characters of columns; decimal commas already
// turned into points) as the readers do, with a range told by a "-" between two numbers.
AmountField readAmountField(Interaction& ui, std::string_view columns);

// The row text that keeps a range's upper end: "-" + top + " " + text.
std::string textWithRangeTop(std::string_view rangeTop, std::string_view text);

// The amount in at most width characters as the readers take it back exactly: the program's
// usual short form where it is exact (1/2, 1.5, 250), else the shortest decimal or the whole
// number with a fraction ("1 1/3"), whichever reads better. Empty when none fits.
std::string exactAmount(double quantity, std::size_t width);

// The amount right-aligned in width columns, in a form readAmountField takes back as the
// same double: the short decimal form or a whole number with a fraction ("1 1/3"), a
// range's upper end after a "-" when rangeTop is given; decimalPoint is "." or ",". Empty
// when nothing in width columns gives the amount back exactly.
std::string exactAmountField(double quantity, std::string_view rangeTop, std::size_t width,
                             char decimalPoint);

// The amount as close as width columns hold it: the most significant digits that fit; a
// whole number too long for them whole.
std::string nearestAmountField(double quantity, std::size_t width, char decimalPoint);

// The quantity columns of a row with this amount and text: exact where width columns allow,
// else as close as they come. A range's upper end at the front of text moves into the
// columns when it fits there (text then loses it).
std::string amountColumns(double quantity, std::string_view& text, std::size_t width,
                          char decimalPoint);

}  // namespace topfland
