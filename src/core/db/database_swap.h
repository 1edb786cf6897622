// Replacing TOPFLAND.DAT and TOPFLAND.IDX by the reorganised copies A.DAT and A.IDX without
// ever leaving the folder with neither a complete old nor a complete new database.
//
// The old pair is first moved aside to TOPFALT.DAT and TOPFALT.IDX, then the copies are moved in,
// then the old pair is deleted. The old files exist under the TOPFALT names only while the
// copies are complete, so their presence marks a replacement that must be finished: every
// file still called A.* is new, every file called TOPFALT.* is old, and a TOPFLAND file is new
// exactly when its A.* file is gone.
#pragma once

#include "core/db/database.h"

namespace topfland {

inline constexpr const char* kCopyDataFileName = "A.DAT";
inline constexpr const char* kCopyIndexFileName = "A.IDX";
inline constexpr const char* kOldDataFileName = "TOPFALT.DAT";
inline constexpr const char* kOldIndexFileName = "TOPFALT.IDX";

// Moves the complete, flushed copies in. On failure it puts the old pair back where it can;
// whatever it cannot put back, recoverInterruptedReorganisation finishes later. True when
// the copies are now the database.
bool replaceDatabaseFiles(Database& db);

enum class Recovery {
    nothingToDo,
    finished,  // an interrupted replacement was completed: the copies are the database now
    failed,    // the files could not be moved; they are all still there, under their names
};

// Finishes a replacement that a crash or a failure interrupted, or removes the copies of a
// reorganisation that stopped before it. The caller holds the exclusive database lock. Must
// run before the database is opened, since an open of a folder without TOPFLAND.IDX
// creates an empty one.
Recovery recoverInterruptedReorganisation(Database& db);

}  // namespace topfland
