// The database test: every entry of the index against the record it names.
#include <string>
#include <unordered_set>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/db/database_lock.h"
#include "core/db/maintenance.h"
#include "core/db/stored_record.h"

namespace topfland {
namespace {

void warn(Interaction& ui, const std::string& text) {
    ui.showMessage(text, MessageKind::warning);
}

int percentOf(std::int64_t done, std::int64_t total) {
    return static_cast<int>(100 * done / total);
}

bool recordMatches(File* data, std::int64_t dataSize, const IndexEntry& entry,
                   StoredRecord& record) {
    return data && readStoredRecord(*data, dataSize, entry, record) == RecordStatus::ok &&
           carriesKeyOf(record.header(), entry);
}

}  // namespace

void testDatabase(Database& db) {
    Interaction& ui = db.platform.ui;
    // The index and the records of one database: no reorganisation between them.
    const auto lock = lockDatabase(db, DatabaseAccess::read);
    if (!lock)
        return;
    auto index = openShared(db.platform.files, db.pathOf(kIndexFileName), OpenMode::readOnly);
    if (!index) {
        ui.beep();
        return;
    }
    // Without a data file every entry is a problem, and the test says so entry by entry.
    auto data = openShared(db.platform.files, db.pathOf(kDataFileName), OpenMode::readOnly);
    const std::int64_t dataSize = data ? data->size() : 0;
    std::int32_t last = -1;
    if (!readInt32(*index, last))
        last = -1;
    const std::int64_t held = (index->size() - 4) / kEntrySize;

    StoredRecord record;
    // Every lookup halves the index by key: an entry out of order hides recipes from it.
    IndexEntry previous{};
    std::int64_t outOfOrder = 0;
    std::int64_t problems = 0;
    std::unordered_set<std::int32_t> offsets;
    for (std::int64_t i = 0; i <= last; ++i) {
        if (ui.progressTick(percentOf(i + 1, std::int64_t{last} + 1)))
            break;
        IndexEntry entry;
        if (!readExactly(*index, &entry, sizeof entry)) {
            warn(ui, "Der Index TOPFLAND.IDX nennt " + std::to_string(std::int64_t{last} + 1) +
                         " Rezepte; nur " + std::to_string(i) +
                         " Einträge davon lassen sich lesen.");
            ++problems;
            break;
        }
        if (!recordMatches(data.get(), dataSize, entry, record)) {
            warn(ui, "Probleme mit Rezept: " + std::string(fieldText(entry.titleKey)));
            ++problems;
        } else if (!offsets.insert(entry.dataOffset).second) {
            // A reorganisation would make two recipes of it for good.
            warn(ui, "Das Rezept " + std::string(fieldText(entry.titleKey)) +
                         " steht zweimal im Index.");
            ++problems;
        }
        if (i > 0 && compareNoCase(fieldText(previous.titleKey), fieldText(entry.titleKey)) > 0)
            ++outOfOrder;
        previous = entry;
    }
    // Entries behind the count are hidden from every reader. An index written in place by
    // an older version kept those of deleted recipes behind; damage can hide live ones.
    if (std::int64_t{last} + 1 < held) {
        ui.showMessage("TOPFLAND.IDX enthält hinter seinen " +
                           std::to_string(std::int64_t{last} + 1) + " Einträgen noch " +
                           std::to_string(held - last - 1) +
                           " weitere.\nSie können von früher gelöschten Rezepten stammen oder von "
                           "einem Schaden; \"Index neu aufbauen\" nimmt ihre Rezepte wieder auf.",
                       MessageKind::information);
    }
    if (problems > 0) {
        warn(ui,
             "Bitte den Index neu aufbauen: das nimmt jedes lesbare Rezept aus TOPFLAND.DAT "
             "wieder auf. Eine Reorganisation ließe die Rezepte der Probleme weg.");
    }
    if (outOfOrder > 0) {
        ui.showMessage("Der Index ist nicht richtig sortiert (" + std::to_string(outOfOrder) +
                           (outOfOrder == 1 ? " Stelle" : " Stellen") +
                           ").\nBitte die Datenbank reorganisieren.",
                       MessageKind::warning);
    }
    ui.showMessage("Test beendet !", MessageKind::warning);
}

bool runDatabaseTestCommand(Database& db) {
    db.platform.ui.setBusy(true);
    testDatabase(db);
    db.platform.ui.setBusy(false);
    return db.lastEntry >= 0;
}

}  // namespace topfland
