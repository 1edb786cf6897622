// Keeping the category and keyword tables true to the recipes between reorganisations: the
// search dialog and the editor offer their names, so a name no recipe carries finds nothing
// and a name missing there cannot be chosen.
#pragma once

#include <cstdint>

#include "core/db/database.h"
#include "core/db/name_tables.h"

namespace topfland {

// The names of one recipe as stored: its category and keyword texts and its cookbook.
struct RecipeNames {
    const RecipeHeader& header;
    std::uint16_t cookbook;
};

// After a new recipe was stored: the tables are read again from their files (another
// instance may have added names since), the recipe's names are added and the files written,
// all under the database lock.
void addRecipeNames(Database& db, NameTables& tables, const RecipeNames& stored);

// Whether a changed recipe may have taken away the last use of a name: the old version
// carried a name the new one does not, or it moved to another cookbook.
bool mayDropNames(const RecipeNames& before, const RecipeNames& after);

// After a changed recipe was stored: its names added, or, when it may have dropped a name,
// the tables collected again from every recipe.
void updateNamesAfterChange(Database& db, NameTables& tables, const RecipeNames& before,
                            const RecipeNames& after);

// Collects both tables again from every recipe the index names, as the reorganisation
// does, and writes them, under the database lock: after changes to many recipes (bulk
// changes, deletions, moves), which may take the last use of a name away. A record that
// cannot be read adds nothing. The tables stay as they were when the lock cannot be had.
void collectNameTables(Database& db, NameTables& tables);

// Reads both tables from their files, where another instance may have changed them; a table
// whose file cannot be read stays as it is.
void reloadNameTables(Database& db, NameTables& tables);

}  // namespace topfland
