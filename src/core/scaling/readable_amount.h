// Amounts as a cook writes them after scaling: fractions where the unit is counted in
// fractions ("1 1/2 EL"), weights and volumes rounded to what a kitchen scale or jug shows
// (13,33 g -> 13 g; 2,666 kg -> 2,7 kg), and the unit changed where the amount reads better
// in another of its kind (1000 g -> 1 kg, 3 TL -> 1 EL, 16 EL -> 1 Tasse). Only the text is
// rounded; the caller keeps the exact number.
#pragma once

#include <string>
#include <string_view>

#include "core/units/unit_table.h"

namespace topfland {

struct ReadableAmount {
    std::string quantity;  // "1 1/2", "2,7", "" for a row without an amount
    std::string unitCode;  // the code the amount is shown in
    std::string unit;      // its name: the row's own for the row's code, else the table's
    double value = 0;      // the number the text shows, in unitCode: 1.5 for "1 1/2"
};

ReadableAmount readableAmount(const UnitTable& units, double quantity, std::string_view code,
                              std::string_view unitName);

// The name the unit table gives a code (its first row's), or the code itself.
std::string unitNameOf(const UnitTable& units, std::string_view code);

// "1 1/2 EL", "3" for an amount without a unit, "" for none.
std::string amountText(const ReadableAmount& amount);

// A count as a cook writes it, in 1/8, 1/4, 1/3, 1/2, 2/3 and 3/4 below 10, in halves up to
// 20 and whole beyond: 1.5 -> "1 1/2", 0.33 -> "1/3", 12.4 -> "12 1/2".
std::string fractionText(double value);

}  // namespace topfland
