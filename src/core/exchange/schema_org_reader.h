// Importing the schema.org recipes of a saved web page or a JSON(-LD) file: the page's
// recipe (the Recipe object with the most content), or every recipe of a JSON file, stored
// as every reader stores its recipes.
#pragma once

#include <string_view>
#include <vector>

#include "core/exchange/import_context.h"
#include "core/exchange/recipe_import.h"
#include "core/exchange/web_recipe.h"

namespace topfland {

inline constexpr std::string_view kNoWebRecipeMessage =
    "Auf dieser Seite steht kein Rezept im schema.org-Format.";

// Pages larger than this are not read.
inline constexpr std::size_t kMaxWebPageSize = 64 * 1024 * 1024;

// The recipes to import from a page or a JSON file: of a JSON file every recipe that holds
// ingredients or steps, of an HTML page the one with the most content. None when the page
// holds no recipe with a name, ingredients or steps.
std::vector<WebRecipe> webRecipesToImport(std::string_view page);

// Whether the upper-cased first characters of a file (formatSample) show a web page or a
// JSON file.
bool isWebPageSample(std::string_view sample);

// Reads context.importFileName; a page without a recipe is reported and sets
// context.nothingFound.
void importSchemaOrg(ImportContext& context);

// Stores one recipe through an open import; false when the user ended the import.
bool storeWebRecipe(RecipeImport& import, const WebRecipe& recipe);

}  // namespace topfland
