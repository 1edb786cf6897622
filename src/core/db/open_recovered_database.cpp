/*
 * Opens the database only when recovery did not fail; otherwise openDatabase is not called, so it
 * creates or rebuilds nothing among half-replaced files, and the user is told what to save.
 */
#include "core/db/open_recovered_database.h"

#include "core/db/database_swap.h"

namespace topfland {

OpenDatabaseResult openRecoveredDatabase(Database& db, NameTables& tables) {
    if (recoverInterruptedReorganisation(db) != Recovery::failed)
        return openDatabase(db, tables);
    OpenDatabaseResult result;
    result.message =
        "Eine unterbrochene Reorganisation konnte nicht abgeschlossen werden.\n"
        "Bitte TOPFLAND.DAT, TOPFLAND.IDX, A.DAT, A.IDX, TOPFALT.DAT und TOPFALT.IDX sichern.\n"
        "Das Programm wird beendet.";
    return result;
}

}  // namespace topfland
