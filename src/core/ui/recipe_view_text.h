// The text of the view pane's big field: the ingredient list followed by the preparation.
#pragma once

#include <string>
#include <string_view>

#include "core/db/recipe_record.h"

namespace topfland {

// One line per row (sections on a line of their own above their row, continuation rows
// joined to the line before), then an empty line and the preparation text. Lines end in
// CR LF, as the edit control wants them. The printed ingredient list leaves the sections out.
std::string buildRecipeViewText(const IngredientLine* rows, int rowCount,
                                std::string_view instructions, bool withSections = true);

}  // namespace topfland
