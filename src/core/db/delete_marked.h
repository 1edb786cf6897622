// Deleting every marked recipe from the title index.
#pragma once

#include "core/db/database.h"

namespace topfland {

// Removes the marked entries from the last to the first, ticking the progress as it goes;
// Esc stops it and keeps what was deleted so far. The index is read again and written
// back under the database lock. The records stay in TOPFLAND.DAT until the database is
// reorganised.
void deleteMarkedEntries(Database& db);

}  // namespace topfland
