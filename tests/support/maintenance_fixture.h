// Recipes with every field a maintenance test looks at, stored the way the program stores
// them, and the checks that a database is whole.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/test_database.h"

namespace topfland::testing {

struct RecipeFields {
    std::string title{};
    std::string category{};
    std::string keywords{};
    std::uint16_t cookbook = 0;
    std::string picture{};
    std::vector<std::string> unitCodes{};  // one row per code
    std::string text{};
};

// Stores the recipe as a new one; answers its position.
std::int32_t storeTestRecipe(TestDatabase& t, const RecipeFields& fields);
// Stores the recipe over the one at the position; answers the new position.
std::int32_t replaceTestRecipe(TestDatabase& t, std::int32_t position, const RecipeFields& fields);

// What a recipe is made of, as read back through the index.
struct RecipeSnapshot {
    std::string key;
    std::uint16_t cookbook;
    std::uint16_t flags;
    std::string title;
    std::string text;
    std::string picture;
    bool operator==(const RecipeSnapshot&) const = default;
};

void PrintTo(const RecipeSnapshot& recipe, std::ostream* out);

// Every recipe of the database in index order, read afresh from the files.
std::vector<RecipeSnapshot> allRecipes(TestDatabase& t);

}  // namespace topfland::testing
