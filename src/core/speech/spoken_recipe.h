// What the agent says when it reads the shown recipe aloud: the header labels and fields,
// each ingredient row (units as spoken German words, decimal commas), sections and
// continuation rows as items of their own, and the preparation text last.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/db/recipe_record.h"

namespace topfland {

// The word spoken for a unit as stored in a row ("EL" -> "Eßlöffel"); a unit the table does
// not know is spoken as it stands.
std::string spokenUnitName(std::string_view unit);

// The items in the order they are spoken, one per speech call: "Rezept: ", the title,
// "Rubrik: ", the category, "Stichworte: ", the keywords, "Portionen: ", the servings (empty
// fields as empty items), the rows, the preparation text.
std::vector<std::string> spokenRecipeItems(const RecipeHeader& header, const IngredientLine* rows,
                                           std::string_view preparation);

}  // namespace topfland
