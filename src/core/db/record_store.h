// Storing and reading recipe records in TOPFLAND.DAT.
#pragma once

#include <cstdint>

#include "core/db/database.h"

namespace topfland {

enum class ReadMode { headerOnly, wholeRecord };

// Stores the recipe made of header, db.currentRows and the preparation text at the start of
// textBuffer (at least kMaxRecordSize bytes; used as the work area, so its text is gone
// afterwards). New recipes are added; otherwise the one at position is replaced. On return
// position holds the stored recipe's place in the index.
bool storeRecipe(Database& db, char* textBuffer, std::int32_t& position, RecipeHeader header,
                 bool isNew);

// Reads the recipe at position; false when position is beyond the last entry.
bool readRecipe(Database& db, RecipeHeader& headerOut, IngredientLine* rowsOut,
                std::int32_t position, ReadMode mode);

}  // namespace topfland
