// Writing recipes as schema.org JSON: a JSON array of Recipe objects in UTF-8, the
// ingredients as lines "amount unit text", the preparation as HowToSteps and HowToSections,
// as the web recipe managers read it back.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "core/db/database.h"
#include "core/exchange/web_recipe.h"

namespace topfland {

// A stored recipe (header, its ingredientCount rows, the NUL-terminated text) in schema.org
// terms, in UTF-8: the reverse of the web import.
WebRecipe storedWebRecipe(const RecipeHeader& header, const IngredientLine* rows, const char* text);

// One Recipe object.
nlohmann::json schemaOrgJson(const WebRecipe& recipe);

// Writes every marked recipe (or the one at which, when it is not -1) to fileName, created
// or emptied, with progress and Esc. False when the file cannot be written.
bool exportSchemaOrg(Database& db, bool showProgress, const std::string& fileName,
                     std::int32_t which);

}  // namespace topfland
