// The text of the view pane's recipe field: the ingredient list, then the preparation.
#pragma once

#include <string>

#include "db/recipe_record.h"

namespace topfland {

using QuantityFormatter = std::string (*)(double quantity);

// One line per row ("2 EL Zucker"; the unit is left out when it starts with two blanks,
// the quantity and unit when there is no quantity), each section on its own line before
// its row, rows that continue a line ("-" first, no quantity, no section) joined to it,
// and the preparation text after an empty line.
std::string composeRecipeText(const IngredientLine* rows, int rowCount, const char* preparation,
                              QuantityFormatter formatQuantity);

}  // namespace topfland
