/*
 * Rewrites the marked bits of the index in memory, so that one cookbook's recipes become the
 * working set, and can carry the change into the index file under the database lock.
 */
#include "core/db/cookbook_marks.h"

#include "core/db/database_lock.h"
#include "core/db/title_index.h"

namespace topfland {

void markCookbook(Database& db, std::int16_t cookbook) {
    db.markedCount = 0;
    for (std::int32_t i = 0; i <= db.lastEntry; ++i) {
        IndexEntry& entry = db.indexBlock[static_cast<std::size_t>(i)];
        if (entry.cookbook == static_cast<std::uint16_t>(cookbook)) {
            entry.flags |= marked;
            ++db.markedCount;
        } else {
            entry.flags &= static_cast<std::uint16_t>(~marked);
        }
    }
}

std::int32_t countMarked(const Database& db) {
    std::int32_t count = 0;
    for (std::int32_t i = 0; i <= db.lastEntry; ++i)
        count += (db.indexBlock[static_cast<std::size_t>(i)].flags & marked) ? 1 : 0;
    return count;
}

void markCookbookInIndex(Database& db, std::int16_t cookbook) {
    const auto lock = lockDatabase(db);
    const bool loaded = lock && loadIndexForChange(db);
    // The marks in memory change even when the lock or the reading fails; the file is written only
    // after a successful read, so an unreadable index is not overwritten.
    markCookbook(db, cookbook);
    if (loaded)
        writeIndex(db);
}

}  // namespace topfland
