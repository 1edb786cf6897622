// Looking after the database files: the test of the index against the records, and the
// reorganisation that compacts TOPFLAND.DAT and rebuilds the index and the name tables.
#pragma once

#include <cstdint>
#include <functional>

#include "core/db/database.h"
#include "core/db/name_tables.h"

namespace topfland {

// Reads every recipe the index names and reports each whose record does not carry the
// title the index expects, or cannot be read at all, two entries on one record, and a count
// that does not fit the file; advises the rebuild, which loses nothing. Changes nothing.
void testDatabase(Database& db);

struct ReorganizeResult {
    bool replaced = false;  // TOPFLAND.DAT and TOPFLAND.IDX are now the reorganised copies
    // Where the recipe that was shown (db.currentPos) now is; -1 when the index is empty.
    // The caller reads and shows the recipe there, since its record has moved.
    std::int32_t shownPosition = -1;
};

// Copies every readable recipe into A.DAT and A.IDX, sorts the copy and replaces the
// database by it, rebuilding the category and keyword tables on the way. Asks first. When the
// index names a recipe wrongly (no record, a damaged one, another title) or holds entries
// behind its count, it offers to rebuild the index first, so that no readable recipe is left
// out. On cancel or failure the database is unchanged and the tables are read back from
// their files.
ReorganizeResult reorganizeDatabase(Database& db, NameTables& tables);

// Sorts entries first..last (inclusive) in place by their title keys.
void sortIndexEntries(IndexEntry* entries, std::int32_t first, std::int32_t last);

// What the maintenance commands need from the window around them.
struct MaintenanceHooks {
    // Rebuilds the cookbook tree; empty while no tree is open.
    std::function<void()> rebuildTree;
};

// The two commands of the maintenance menu, with the wait cursor around them. The test
// answers whether there is a first recipe to show afterwards.
bool runDatabaseTestCommand(Database& db);
ReorganizeResult runReorganizeCommand(Database& db, NameTables& tables,
                                      const MaintenanceHooks& hooks);

}  // namespace topfland
