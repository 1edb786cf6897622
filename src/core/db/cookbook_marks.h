// The working set: marking exactly the recipes of one cookbook.
#pragma once

#include <cstdint>

#include "core/db/database.h"

namespace topfland {

// Sets the marked bit of every loaded index entry of the cookbook and clears it on all
// others; markedCount becomes the number of that cookbook's recipes.
void markCookbook(Database& db, std::int16_t cookbook);

// The same in the index file. The index is read again and written back under the
// database lock, so that a recipe another instance stored in the meantime is kept.
void markCookbookInIndex(Database& db, std::int16_t cookbook);

// The number of marked entries of the loaded index.
std::int32_t countMarked(const Database& db);

}  // namespace topfland
