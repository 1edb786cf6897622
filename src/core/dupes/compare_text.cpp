/*
 * Joins the header fields, ingredient rows and preparation text of one recipe into a single
 * string, cut to the pane's limit.
 */
#include "core/dupes/compare_text.h"

#include <algorithm>

#include "core/ui/recipe_view_text.h"
#include "core/common/fixed_text.h"

namespace topfland {

std::string recipeCompareText(const RecipeHeader& header, std::span<const IngredientLine> rows,
                              std::string_view preparationText) {
    std::string text;
    text += "Rubrik: ";
    text += fieldText(header.category);
    text += "\r\nStichworte: ";
    text += fieldText(header.keywords);
    text += "\r\nPortionen: ";
    text += fieldText(header.servings);
    text += "\r\n\r\n";
    const std::int32_t claimedRows = header.ingredientCount;  // a copy: never bind a packed field
    // Negative counts become 0 before the cast, which would turn them into huge sizes; a count of
    // 1,200 with 1,000 rows gives 1,000.
    const auto rowCount =
        static_cast<int>(std::min(static_cast<std::size_t>(std::max(claimedRows, 0)), rows.size()));
    text += buildRecipeViewText(rows.data(), rowCount, {});
    text += "\r\n";
    text += preparationText;
    // The preparation text comes last, so a cut shortens it first.
    if (text.size() > kCompareTextLimit)
        text.resize(kCompareTextLimit);
    return text;
}

}  // namespace topfland
