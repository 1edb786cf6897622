// Rebuilding TOPFLAND.IDX from the records in TOPFLAND.DAT, for an index that is lost
// (deleted by hand, a copying mistake) or damaged. Each record holds its recipe's title;
// a picture path behind a record is recognised by what follows it.
#pragma once

#include <cstdint>

#include "core/db/database.h"

namespace topfland {

struct RebuildResult {
    bool written = false;        // TOPFLAND.IDX now holds the rebuilt index
    std::int32_t recipes = 0;    // entries of the rebuilt index
    std::int32_t recovered = 0;  // of these, taken from the data file alone
};

// Keeps every entry of the old index (if there is one) whose record carries its title,
// and adds, for each title not named by those, the newest record that carries it: a
// changed recipe comes back in its last version, in cookbook 0 and marked. Runs under the
// database lock; the old index is replaced only by the whole new one. Tells nothing.
RebuildResult rebuildIndex(Database& db);

// What the index file says about itself, for the start: whether it is there and whether
// its count can be right.
enum class IndexState { whole, missing, damaged };
IndexState indexState(Database& db);

// Rebuilds the index at the start when it is missing or damaged and the data file holds
// records, and tells the user. Nothing happens for a whole index.
void repairIndexAtStart(Database& db);

// The command of the maintenance menu: asks, rebuilds with the wait cursor and says what
// came of it.
RebuildResult runRebuildIndexCommand(Database& db);

// The message that says what a rebuild did.
std::string rebuildReport(const RebuildResult& result);

}  // namespace topfland
