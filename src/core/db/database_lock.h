// The database lock, shared by all instances of the program on one database. Whoever
// changes TOPFLAND.IDX or appends to TOPFLAND.DAT holds it from reading the index to
// writing it back, so that no two changes interleave.
#pragma once

#include <memory>

#include "core/db/database.h"

namespace topfland {

// Blocks until the lock is ours; null when the data file cannot be opened. The lock lies
// on TOPFLAND.DAT, which only a reorganisation replaces (and that holds the lock), and not
// on TOPFLAND.IDX, which every index write replaces. While a reorganisation moves its copy
// in, the data file is missing for a moment; the call then waits for the reorganisation
// through the lock on the old file (TOPFALT.DAT) and tries again.
std::unique_ptr<FileLock> lockDatabase(Database& db);

// The same lock for a store in turbo mode, taken through the data file held open in
// db.heldDataFile, which is opened (again) when there is none or it was replaced meanwhile.
// While the lock lasts the held file is the data file under the name; null when the lock
// cannot be taken (db.heldDataFile is then null as well).
std::unique_ptr<FileLock> lockThroughHeldDataFile(Database& db);

// Closes the held data file: at the end of a bulk operation, and before it waits for the
// user, so that no other instance's reorganisation waits for the file to go.
void letGoOfHeldDataFile(Database& db);

}  // namespace topfland
