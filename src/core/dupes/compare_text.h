// The text a compare dialog shows for each of its two recipes.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/db/recipe_record.h"

namespace topfland {

// The edit control of a compare pane holds at most this many characters.
inline constexpr std::size_t kCompareTextLimit = 64999;

// Category, keywords and servings, an empty line, the ingredient rows as the view pane
// shows them, an empty line and the preparation text; lines end in CR LF.
std::string recipeCompareText(const RecipeHeader& header, std::span<const IngredientLine> rows,
                              std::string_view preparationText);

}  // namespace topfland
