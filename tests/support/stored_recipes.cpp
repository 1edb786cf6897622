/*
 * Reads a database's recipes one by one through its shared row and text buffers, copying each out
 * before the next read.
 */
#include "support/stored_recipes.h"

#include "core/db/record_store.h"

namespace topfland::testing {

std::vector<StoredRecipe> storedRecipes(Database& db) {
    std::vector<StoredRecipe> recipes;
    // lastEntry is an inclusive index, so -1 gives no recipes.
    for (std::int32_t i = 0; i <= db.lastEntry; ++i) {
        StoredRecipe recipe{};
        readRecipe(db, recipe.header, db.currentRows.data(), i, ReadMode::wholeRecord);
        recipe.rows.assign(db.currentRows.begin(),
                           db.currentRows.begin() + recipe.header.ingredientCount);
        recipe.text = db.recordBuffer.data();
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

}  // namespace topfland::testing
