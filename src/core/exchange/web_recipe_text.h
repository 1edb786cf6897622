// How a web recipe's preparation lies in the program's one text field, both ways: a line of
// times first ("Zubereitung: 20 Min., Koch-/Backzeit: 1 Std."), then one paragraph per step
// (a section's name as a paragraph of its own ending in ":"), then the source lines
// ("Quelle: ", "Bild: "). Paragraphs are parted by an empty line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/web_recipe.h"

namespace topfland {

// The paragraphs of the recipe's text in Windows-1252, each one line; characters it lacks
// are replaced and counted in replaced.
std::vector<std::string> preparationParagraphs(const WebRecipe& recipe, std::size_t* replaced);

// The steps, times and addresses of a stored text (Windows-1252, CR LF) back into recipe,
// in UTF-8. A text written by hand gives one step per paragraph, its lines joined.
void readPreparationText(std::string_view text, WebRecipe& recipe);

}  // namespace topfland
