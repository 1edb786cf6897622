#include "core/db/database_lock.h"

#include <string>

#include "core/db/database_swap.h"

namespace topfland {

std::unique_ptr<FileLock> lockDatabase(Database& db) {
    FileSystem& files = db.platform.files;
    // A few attempts: TOPFALT.DAT left by an interrupted reorganisation is locked by nobody.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (auto lock = files.lock(db.pathOf(kDataFileName)))
            return lock;
        files.lock(db.pathOf(kOldDataFileName));  // returns when the reorganisation is done
    }
    return nullptr;
}

std::unique_ptr<FileLock> lockThroughHeldDataFile(Database& db) {
    const std::string path = db.pathOf(kDataFileName);
    if (db.heldDataFile) {
        if (auto lock = db.platform.files.lockHeld(*db.heldDataFile, path))
            return lock;
        letGoOfHeldDataFile(db);  // replaced by a reorganisation, or not lockable so
    }
    auto lock = lockDatabase(db);
    if (lock)
        db.heldDataFile = openShared(db.platform.files, path);
    return lock;
}

void letGoOfHeldDataFile(Database& db) {
    db.heldDataFile.reset();
    if (!db.turboChanges.added.empty())
        db.turboChanges.addedOutsideHeldFile = true;
}

}  // namespace topfland
