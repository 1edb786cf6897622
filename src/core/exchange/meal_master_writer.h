// Writing recipes as Meal-Master text: to a file, and as the text the shell puts on the
// clipboard.
#pragma once

#include <cstdint>
#include <string>

#include "core/db/database.h"

namespace topfland {

enum class MealMasterForm {
    file,       // keywords joined without a blank, text wrapped at 76
    clipboard,  // keywords joined with ", ", text wrapped at 75, blank line always written
    // As the file, but with everything the program's own reader takes back: the title
    // whole, every category name (in more than one "Categories:" line where needed), the
    // servings as they are, every row's text whole in its line rather than wrapped at 27.
    // The converter writes it, and is given it by the RezKonv export and copy.
    complete,
};

// Index position for exportMealMaster: every marked recipe.
inline constexpr std::int32_t kAllMarked = -1;

// Appends the block of one recipe (every line ending in CR LF) to out.
void appendMealMasterBlock(std::string& out, const RecipeHeader& header, const IngredientLine* rows,
                           const char* text, MealMasterForm form);

// Writes all marked recipes (which = kAllMarked) or the one at index position which to
// fileName, created or emptied. With showProgress the percentage goes to the progress
// display and Esc stops the export after the blocks written so far. False when the file
// cannot be created.
bool exportMealMaster(Database& db, bool showProgress, const std::string& fileName,
                      std::int32_t which, MealMasterForm form = MealMasterForm::file);

// The shown recipe (currentHeader, currentRows and the text in recordBuffer) as clipboard
// text.
std::string copyMealMasterText(const Database& db);

}  // namespace topfland
