// Writing recipes as RezKonv text, in the layout the RezKonv reader reads back: quantity in
// columns 0-6 with a decimal comma, the German unit name in 8-17, the text from 19.
#pragma once

#include <cstdint>
#include <string>

#include "core/db/database.h"
#include "core/units/unit_table.h"

namespace topfland {

// Appends the block of one recipe (every line ending in CR LF) to out.
void appendRezKonvBlock(std::string& out, const UnitTable& units, const RecipeHeader& header,
                        const IngredientLine* rows, const char* text);

// Writes all marked recipes (which = -1) or the one at index position which to fileName,
// created or emptied. False when the file cannot be created.
bool exportRezKonvText(Database& db, const UnitTable& units, bool showProgress,
                       const std::string& fileName, std::int32_t which);

}  // namespace topfland
