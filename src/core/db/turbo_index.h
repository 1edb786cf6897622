// Turbo mode keeps the index in memory while a bulk operation runs, for speed. What it
// changes is noted and merged into the index as it is on disk at each checkpoint and at
// the end, under the database lock: recipes that other instances stored meanwhile stay,
// and a crash loses at most what came after the last checkpoint.
#pragma once

#include <cstdint>

#include "core/db/database.h"

namespace topfland {

// Notes an entry put into, or a record's entry taken out of, the index in memory.
void noteTurboAddition(Database& db, const IndexEntry& entry);
void noteTurboRemoval(Database& db, std::int32_t dataOffset);
bool hasTurboChanges(const Database& db);

// Whether enough stores or time have passed for the next checkpoint.
bool turboCheckpointDue(Database& db);

// Reads the index from disk, applies the noted changes and writes it; the caller holds the
// database lock, taken through the held data file (lockThroughHeldDataFile). The data file
// is flushed first, so that the index never names records that a power cut could take
// back. While the import hold lasts no reorganisation replaces the data file; entries noted
// outside it (a merge that failed, then the hold let go) whose record is no longer where
// they point are dropped with a warning (Database::turboChanges). On
// failure the noted changes stay for the next attempt; the user hears of it when report
// is set.
bool mergeTurboChanges(Database& db, bool report = true);

// The end of a bulk operation: merges the noted changes under the lock, when there are any,
// closes the held data file and lets go of the import hold. False when the merge failed;
// the user is then told how many new recipes the index lacks and how to get them back.
bool finishTurboIndex(Database& db, bool report = true);

// Before a bulk operation waits for the user: merges the noted changes and lets go of the
// held data file and the import hold, so that other instances need not wait for the user.
// When the merge fails both are kept: a reorganisation meanwhile would drop the records.
void pauseTurboIndex(Database& db);

}  // namespace topfland
