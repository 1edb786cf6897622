// One in-memory platform and one Database for the whole fuzz run, handed out as new for
// every input: the database's buffers (about half a megabyte, for which the sanitiser maps
// fresh pages on every allocation) are allocated once and only cleared.
#pragma once

#include "core/db/database.h"
#include "support/memory_platform.h"

namespace topfland::fuzzing {

// No files, no messages, no trace: as a MemoryPlatform just made.
MemoryPlatform& freshPlatform();

// A Database in kFuzzFolder on freshPlatform()'s platform, every member as the constructor
// leaves it. Call freshPlatform() first for each input.
Database& freshDatabase();

}  // namespace topfland::fuzzing
