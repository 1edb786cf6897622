#include "core/exchange/plain_text_copy.h"

#include <algorithm>

#include "core/ui/recipe_view_text.h"
#include "core/common/fixed_text.h"

namespace topfland {

std::string buildPlainTextCopy(const RecipeHeader& header, const IngredientLine* rows,
                               const char* text, const std::vector<std::string>* amounts) {
    std::string out;
    out += fieldText(header.title);
    out += "\r\n\r\nRubrik: ";
    out += fieldText(header.category);
    out += "\r\nStichworte: ";
    out += fieldText(header.keywords);
    out += "\r\nPortionen: ";
    out += fieldText(header.servings);
    out += "\r\nNote: ";
    out += header.rating == 0 ? std::string("-") : std::to_string(header.rating);
    out += "\r\n\r\nZutaten:\r\n";
    // The rows as the view pane lists them; the preparation follows after an empty line
    // even when there is none, so that pasted texts always have the same shape.
    out += buildRecipeViewText(rows, std::clamp(int{header.ingredientCount}, 0, kMaxIngredientRows),
                               {}, true, amounts);
    out += "\r\n";
    out += text;
    return out;
}

}  // namespace topfland
