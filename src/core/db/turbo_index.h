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
// back. Entries whose record is no longer where they point (a reorganisation by another
// instance moved the records) are dropped with a warning; only records that may have
// gone to a replaced data file are read back for that (Database::turboChanges). On
// failure the noted changes stay for the next attempt; the user hears of it when report
// is set.
bool mergeTurboChanges(Database& db, bool report = true);

// The end of a bulk operation: merges the noted changes under the lock, when there are any,
// and closes the held data file.
bool finishTurboIndex(Database& db, bool report = true);

}  // namespace topfland
