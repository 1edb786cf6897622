/*
 * Words the warnings about damaged, unreadable, unwritable or full database files and shows them
 * through the platform's user interface. The functions decide nothing and change no state: the
 * caller has found the trouble and passes the title or the numbers to be named.
 */
#include "core/db/database_messages.h"

#include <string>

namespace topfland {
namespace {

void warn(Database& db, const std::string& text) {
    db.platform.ui.showMessage(text, MessageKind::warning);
}

}  // namespace

// Both numbers are positions of the last entry, so one is added to get a count: 9 and 6 are shown
// as 10 and 7 recipes, and -1 as 0. The claimed number comes from a damaged index and may be as
// large as 2147483647, so it is widened to 64 bits before the addition, which would overflow in
// 32.
void reportDamagedIndex(Database& db, std::int32_t claimedLast, std::int32_t keptLast) {
    warn(db, "Der Index TOPFLAND.IDX ist beschädigt:\ner nennt " +
                 std::to_string(std::int64_t{claimedLast} + 1) + " Rezepte, enthält aber nur " +
                 std::to_string(keptLast + 1) +
                 ".\nBitte die Datenstrukturen testen und die Datenbank reorganisieren.");
}

void reportUnreadableIndex(Database& db) {
    warn(db, "Der Index TOPFLAND.IDX kann nicht gelesen werden.");
}

void reportUnwritableIndex(Database& db) {
    warn(db,
         "Der Index TOPFLAND.IDX kann nicht geschrieben werden.\n"
         "Ist die Festplatte voll oder schreibgeschützt?");
}

void reportDamagedRecord(Database& db, std::string_view titleKey) {
    // The view is copied into a string because operator+ does not join a std::string and a
    // std::string_view.
    warn(db, "Das Rezept \"" + std::string(titleKey) +
                 "\" ist beschädigt und kann nicht angezeigt werden.\n"
                 "Bitte die Datenstrukturen testen.");
}

void reportUnwritableRecord(Database& db, std::string_view title) {
    warn(db, "Das Rezept \"" + std::string(title) +
                 "\" kann nicht in TOPFLAND.DAT geschrieben werden.\n"
                 "Ist die Festplatte voll oder schreibgeschützt?");
}

void reportFullDatabase(Database& db, std::string_view title) {
    warn(db, "Das Rezept \"" + std::string(title) +
                 "\" wurde nicht gespeichert.\nDie Datenbank ist voll (2 GB). Bitte "
                 "reorganisieren oder eine zweite Datenbank anlegen.");
}

void reportNearlyFullDatabase(Database& db) {
    warn(db,
         "Die Datenbank ist zu 90 % voll (TOPFLAND.DAT nähert sich der Grenze von 2 GB).\n"
         "Bitte bald reorganisieren oder für weitere Rezepte eine zweite Datenbank anlegen.");
}

void reportShortenedRecord(Database& db, std::string_view title) {
    warn(db, "Das Rezept \"" + std::string(title) +
                 "\" ist zu lang für die Datenbank.\n"
                 "Die Zubereitung wurde gekürzt, damit es gespeichert werden kann.");
}

}  // namespace topfland
