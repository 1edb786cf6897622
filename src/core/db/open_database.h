// Opening the database in the program folder at start-up, creating it on the first start.
#pragma once

#include <string>

#include "core/db/database.h"
#include "core/db/name_tables.h"

namespace topfland {

struct OpenDatabaseResult {
    bool ok = false;
    std::string message;  // why the database cannot be used, in the user's words
};

// Creates missing database files, loads the name tables and the index. A file that exists
// but cannot be opened (other than while another instance holds it) ends the attempt with
// a message for the user instead of retrying for ever.
OpenDatabaseResult openDatabase(Database& db, NameTables& tables);

}  // namespace topfland
