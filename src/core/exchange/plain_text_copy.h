// The shown recipe as readable German text, the way "Kopieren ASCII" puts it on the
// clipboard.
#pragma once

#include <string>
#include <vector>

#include "core/db/recipe_record.h"

namespace topfland {

// Title, an empty line, "Rubrik:", "Stichworte:", "Portionen:" and "Note:" lines, an empty
// line, "Zutaten:" with one line per row, an empty line and the preparation text as stored.
// Lines end with CR LF; nothing is added after the preparation text.
// amounts, when given, are the rows' amounts as the pane shows a scaled recipe.
std::string buildPlainTextCopy(const RecipeHeader& header, const IngredientLine* rows,
                               const char* text, const std::vector<std::string>* amounts = nullptr);

}  // namespace topfland
