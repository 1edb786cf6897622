// Storing and reading recipe records in TOPFLAND.DAT.
#pragma once

#include <cstdint>

#include "core/db/database.h"

namespace topfland {

enum class ReadMode { headerOnly, wholeRecord };

// A recipe as the store takes it: the header, its ingredientCount rows and the
// NUL-terminated preparation text.
struct RecipeToStore {
    const RecipeHeader& header;
    const IngredientLine* rows;
    const char* text;
};

// Stores the recipe; nothing of it is changed. A new recipe is added to the cookbook given;
// otherwise the one at position is replaced and keeps its entry's cookbook. On return
// position holds the stored recipe's place in the index (-1 while the entry of a turbo
// import waits for its place), db.currentEntry its entry.
bool storeRecipe(Database& db, const RecipeToStore& recipe, std::int32_t& position, bool isNew,
                 std::uint16_t cookbook);

// Reads the recipe at position; false when position is beyond the last entry.
bool readRecipe(Database& db, RecipeHeader& headerOut, IngredientLine* rowsOut,
                std::int32_t position, ReadMode mode);

}  // namespace topfland
