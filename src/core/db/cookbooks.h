// What the cookbook dialogs do to the database: count the recipes of each cookbook, and
// move the marked recipes into one.
#pragma once

#include <array>
#include <string>

#include "core/db/database.h"
#include "core/db/name_tables.h"

namespace topfland {

// Recipes per cookbook in the loaded index; an entry naming cookbook 100 or above counts
// for the last one.
std::array<long, kCookbooks> countRecipesPerCookbook(const Database& db);

// A line of the cookbook list: the name, a tab and the recipe count.
std::string cookbookLine(const NameTables& tables, int cookbook, long recipes);

// Puts every marked recipe into the cookbook and writes the index, also in turbo mode;
// the cookbook becomes the current one. Outside turbo mode the index is read again under
// the database lock first, so that recipes another instance stored are kept.
void moveMarkedToCookbook(Database& db, int cookbook);

}  // namespace topfland
