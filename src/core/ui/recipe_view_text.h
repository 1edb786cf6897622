// The text of the view pane's big field: the ingredient list followed by the preparation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/db/recipe_record.h"

namespace topfland {

// One line per row (sections on a line of their own above their row, continuation rows
// joined to the line before), then an empty line and the preparation text. Lines end in
// CR LF, as the edit control wants them. The printed ingredient list leaves the sections out.
// amounts, when given, holds for every row the text of its amount with its unit ("1 1/2
// EL"), shown in place of the row's own quantity and unit.
std::string buildRecipeViewText(const IngredientLine* rows, int rowCount,
                                std::string_view instructions, bool withSections = true,
                                const std::vector<std::string>* amounts = nullptr);

}  // namespace topfland
