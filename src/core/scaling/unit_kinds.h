// Which unit codes measure the same thing, and how many of the kind's smallest unit one of
// them holds: g and kg weigh, ml and l hold, TL, EL and Tasse are the kitchen's measures,
// no unit and "Stück" count. Every other code is a kind of its own.
#pragma once

#include <string_view>

namespace topfland {

enum class UnitKind {
    counted,  // no unit, "Stück"
    weight,   // in g
    volume,   // in ml
    spoons,   // in TL: 1 EL = 3 TL, 1 Tasse = 16 EL
    own,      // only the same code adds up: Bund, Dose, Prise, cm, ...
};

struct UnitMeasure {
    UnitKind kind;
    double base;  // the amount of the kind's base unit in one of this unit
};

// The measure of a code of the unit table (lower case; blank or empty for none).
UnitMeasure measureOf(std::string_view code);

// Whether amounts in the two codes can be added to one amount.
bool unitsAddUp(std::string_view a, std::string_view b);

// Whether a cook counts the unit in fractions ("1 1/2 EL", "3/4 Bund") rather than with
// decimals ("2,5 kg", "7,5 cm").
bool countsInFractions(std::string_view code);

}  // namespace topfland
