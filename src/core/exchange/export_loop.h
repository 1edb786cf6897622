// The loop the file exports share: every marked recipe (or one) read and written in index
// order, with progress and Esc.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/db/record_store.h"

namespace topfland {

// Appends the block of the recipe just read.
using RecipeBlockWriter = std::function<void(std::string& out, const RecipeCopy& recipe)>;

// Creates or empties fileName and writes the block of every marked recipe, or only of the
// one at which when which is not -1; the recipes are read into buffers of the export's own,
// so the shown recipe stays as it is. False when the file cannot be created.
bool exportRecipes(Database& db, bool showProgress, const std::string& fileName, std::int32_t which,
                   const RecipeBlockWriter& writeBlock);

}  // namespace topfland
