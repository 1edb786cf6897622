// Storing and reading recipe records in TOPFLAND.DAT.
#pragma once

#include <cstdint>
#include <vector>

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

// A recipe read into buffers of its own.
struct RecipeCopy {
    RecipeHeader header{};
    std::vector<IngredientLine> rows = std::vector<IngredientLine>(kMaxIngredientRows);
    std::vector<char> text = std::vector<char>(kMaxRecordSize);  // NUL-terminated
    bool damaged = false;  // the record is damaged or unreadable: the copy is empty
};

// Reads the recipe at position into copy, for an export: the shown recipe, currentEntry,
// currentPicturePath and the picture window's picture stay as they are, and a damaged
// record is not reported (the caller counts copy.damaged). False when position is beyond
// the last entry.
bool readRecipeCopy(Database& db, std::int32_t position, RecipeCopy& copy);

// Reads the recipe at position as the shown one: its entry into currentEntry, its text into
// recordBuffer, its picture path into currentPicturePath (the picture window lets go of its
// picture first). A damaged record is reported and read as an empty recipe. False when
// position is beyond the last entry.
bool readRecipe(Database& db, RecipeHeader& headerOut, IngredientLine* rowsOut,
                std::int32_t position, ReadMode mode);

}  // namespace topfland
