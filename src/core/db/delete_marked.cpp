/*
 * Walks the freshly loaded index backwards, removes marked entries and writes the index once at
 * the end, also after a stop.
 */
#include "core/db/delete_marked.h"

#include "core/db/database_lock.h"
#include "core/db/title_index.h"

namespace topfland {

void deleteMarkedEntries(Database& db) {
    const auto lock = lockDatabase(db);
    if (!lock || !loadIndexForChange(db))
        return;  // an index that cannot be read must not be written over
    for (std::int32_t k = db.lastEntry; k >= 0; --k) {
        const auto total = static_cast<unsigned>(db.lastEntry + 1);
        // With four entries and k = 1 this gives 100 - 2 * 100 / 4 = 50; total is at least 1 here.
        const int percent = 100 - static_cast<int>(static_cast<unsigned>(k + 1) * 100u / total);
        if (db.platform.ui.progressTick(percent))
            break;
        if (db.indexBlock[static_cast<std::size_t>(k)].flags & marked)
            removeEntry(db, k);
    }
    writeIndex(db);
}

}  // namespace topfland
