// Bringing the unit of a stored ingredient row into its normal form.
#pragma once

#include <string_view>

#include "db/database.h"
#include "db/recipe_record.h"

namespace topfland {

// Cuts the row's unitCode to two characters and normalises it; the unit name then follows
// the unit table. recipeTitle names the recipe in the message about an unknown unit.
void normalizeRowUnit(Database& db, IngredientLine& row, std::string_view recipeTitle);

}  // namespace topfland
