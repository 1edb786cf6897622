// Opening the database at start-up. A folder whose files another instance is replacing, or
// that a crash left half replaced, without an index or without a name table, is judged and
// mended only under the exclusive database lock, which a running reorganisation holds: a
// start never takes a running reorganisation for an interrupted one.
#pragma once

#include "core/db/open_database.h"

namespace topfland {

OpenDatabaseResult openRecoveredDatabase(Database& db, NameTables& tables);

}  // namespace topfland
