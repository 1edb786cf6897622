// Opening the database at start-up after finishing a reorganisation that a crash
// interrupted: the open alone would take a folder whose files are half replaced for a
// new, empty database.
#pragma once

#include "core/db/open_database.h"

namespace topfland {

OpenDatabaseResult openRecoveredDatabase(Database& db, NameTables& tables);

}  // namespace topfland
