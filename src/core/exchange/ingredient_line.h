// An ingredient line as web pages write it ("1 EL Zitronensaft", "1 1/2 cups flour",
// "200g Mehl", "½ TL Salz") split into amount, unit and text with the program's unit table.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/units/unit_table.h"

namespace topfland {

struct ParsedIngredient {
    double quantity = 0;   // 0: the line names no amount
    std::string unitCode;  // a code of the table, " " for an amount without unit, or empty
    std::string unitName;  // the table's name for the code
    std::string text;      // Windows-1252
};

// A line that does not start with an amount (or names a range, "2-3 Eier") keeps its whole
// text. US units are turned into the ones the program keeps, as every reader does. The line
// is UTF-8; characters Windows-1252 lacks are replaced and counted in replaced.
ParsedIngredient parseIngredientLine(const UnitTable& units, std::string_view line,
                                     std::size_t* replaced = nullptr);

}  // namespace topfland
