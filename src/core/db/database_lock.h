// The database lock, shared by all instances of the program on one database. Whoever
// changes TOPFLAND.IDX or appends to TOPFLAND.DAT holds it from reading the index to
// writing it back, so that no two changes interleave.
#pragma once

#include <memory>

#include "core/db/database.h"

namespace topfland {

// Blocks until the lock is ours; null when the data file cannot be opened. The lock lies
// on TOPFLAND.DAT, which only a reorganisation replaces (and that holds the lock), and not
// on TOPFLAND.IDX, which every index write replaces.
inline std::unique_ptr<FileLock> lockDatabase(Database& db) {
    return db.platform.files.lock(db.pathOf(kDataFileName));
}

}  // namespace topfland
