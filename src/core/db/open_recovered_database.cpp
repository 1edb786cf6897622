/*
 * Opens the database under the weakest lock that will do. A complete folder is opened under a read
 * lock; otherwise that lock is given up, the exclusive one taken, and an interrupted
 * reorganisation finished before the normal open.
 */
#include "core/db/open_recovered_database.h"

#include "core/db/database_lock.h"
#include "core/db/database_swap.h"
#include "core/db/rebuild_index.h"

namespace topfland {
namespace {

// Whether the open would have to create, move or rebuild a file.
bool needsMending(Database& db) {
    const char* const needed[] = {kDataFileName, kIndexFileName, kCategoryFileName,
                                  kKeywordFileName, kCookbookFileName};
    // One of these files is enough to call for mending, even when all the needed ones are there.
    const char* const leftOver[] = {kOldDataFileName, kOldIndexFileName, kCopyDataFileName,
                                    kCopyIndexFileName};
    FileSystem& files = db.platform.files;
    for (const char* name : needed) {
        if (!files.exists(db.pathOf(name)))
            return true;
    }
    for (const char* name : leftOver) {
        if (files.exists(db.pathOf(name)))
            return true;
    }
    // Comes last, as it has to open the index. An index that cannot be opened counts as whole
    // here, and openDatabase then reports it.
    return indexState(db) != IndexState::whole;
}

OpenDatabaseResult failure(const char* text) {
    OpenDatabaseResult result;
    result.message = text;
    return result;
}

// The lock has said why before.
constexpr const char* kLockedText =
    "Die Datenbank kann jetzt nicht geöffnet werden.\nDas Programm wird beendet.";

}  // namespace

OpenDatabaseResult openRecoveredDatabase(Database& db, NameTables& tables) {
    {
        // The block ends this lock's life before the exclusive one is requested, so the two are
        // not held together.
        const auto lock = lockDatabase(db, DatabaseAccess::read);
        if (!lock)
            return failure(kLockedText);
        // Returning from inside the block keeps the read lock for the whole open.
        if (!needsMending(db))
            return openDatabase(db, tables);
    }
    const auto lock = lockDatabase(db, DatabaseAccess::exclusive);
    if (!lock)
        return failure(kLockedText);
    // Recovery has to come first: openDatabase creates missing files, and would put empty ones in
    // place of those still waiting to be moved back.
    if (recoverInterruptedReorganisation(db) != Recovery::failed)
        return openDatabase(db, tables);
    return failure(
        "Eine unterbrochene Reorganisation konnte nicht abgeschlossen werden.\n"
        "Bitte TOPFLAND.DAT, TOPFLAND.IDX, A.DAT, A.IDX, TOPFALT.DAT und TOPFALT.IDX sichern.\n"
        "Das Programm wird beendet.");
}

}  // namespace topfland
