// Every recipe of a database as it reads back, in index order: for comparing what an
// import stored with what a round trip brought back.
#pragma once

#include <string>
#include <vector>

#include "core/db/database.h"

namespace topfland::testing {

struct StoredRecipe {
    RecipeHeader header;
    std::vector<IngredientLine> rows;
    std::string text;
};

std::vector<StoredRecipe> storedRecipes(Database& db);

}  // namespace topfland::testing
