/*
 * Prepares the database at start-up in a fixed order: index and data file, category table, keyword
 * table, cookbook table. Each step returns false with a text for the user in the shared message,
 * and the first failure ends the sequence. Missing files are created along the way, except a data
 * file whose index still exists. A missing or damaged index is handed to repairIndexAtStart when
 * there are records to rebuild it from.
 */
#include "core/db/open_database.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/common/fixed_text.h"
#include "core/db/database_lock.h"
#include "core/db/rebuild_index.h"
#include "core/db/title_index.h"

namespace topfland {
namespace {

std::string cannotOpen(const std::string& path) {
    return "Die Datei " + path + " kann nicht geöffnet werden.\nDas Programm wird beendet.";
}

std::string cannotCreate(const std::string& path) {
    return "Die Datei " + path +
           " kann nicht angelegt werden.\nIst der Ordner schreibgeschützt?\n"
           "Das Programm wird beendet.";
}

// A missing file is created holding just its count; an existing one is opened shared.
// Either way the open file comes back, or null with the reason in message.
std::unique_ptr<File> openOrCreate(Database& db, const char* name, bool& created,
                                   std::string& message) {
    const std::string path = db.pathOf(name);
    FileSystem& files = db.platform.files;
    // Settled before the open, because it picks the open mode, the error text and, in the callers,
    // whether there is anything to read.
    created = !files.exists(path);
    OpenStatus status;
    auto file = created ? files.open(path, OpenMode::create, status)
                        : openShared(files, path, OpenMode::readWrite, status);
    if (!file)
        message = created ? cannotCreate(path) : cannotOpen(path);
    return file;
}

// Loads a category or keyword table: the count, then one slot more than the writer wrote,
// never more than the table holds.
bool loadNameTable(Database& db, const char* name, std::vector<NameSlot>& table, std::int32_t& last,
                   std::string& message) {
    bool created = false;
    auto file = openOrCreate(db, name, created, message);
    if (!file)
        return false;
    // A new file gets the count -1, the mark of an empty table, so the next start can read it like
    // any other.
    if (created) {
        last = -1;
        if (writeInt32(*file, last))
            return true;
        message = cannotCreate(db.pathOf(name));
        return false;
    }
    // For 15,002 slots this is 14,999, so the read below asks for at most 15,001 slots and stays
    // inside the table.
    const std::int32_t maxLast = static_cast<std::int32_t>(table.size()) - 3;
    // An unreadable count, or one below -1, is treated as an empty table instead of failing the
    // start.
    if (!readInt32(*file, last) || last < -1)
        last = -1;
    last = std::min(last, maxLast);
    // A last index of 4 means five names, so six slots are requested. With -1 one slot is still
    // requested.
    const std::size_t slots = static_cast<std::size_t>(last + 2);
    const std::size_t got = file->read(table.data(), slots * sizeof(NameSlot));
    // A file shorter than its count claims keeps the names it really holds.
    const auto held = static_cast<std::int32_t>(got / sizeof(NameSlot));
    // If the count claims a last index of 9 but only 96 bytes follow, held is 3 and last becomes
    // 2. A slot cut off in the middle is dropped by the division, and a file with nothing behind
    // its count gives -1.
    last = std::min(last, held - 1);
    return true;
}

bool loadCookbooks(Database& db, NameTables& tables, std::string& message) {
    bool created = false;
    auto file = openOrCreate(db, kCookbookFileName, created, message);
    if (!file)
        return false;
    // The number of cookbooks is fixed; the count in the file does not change it.
    tables.cookbookCount = kCookbooks;
    if (created) {
        if (writeInt16(*file, tables.cookbookCount))
            return true;
        message = cannotCreate(db.pathOf(kCookbookFileName));
        return false;
    }
    std::int16_t count = 0;
    // Read to get past the two count bytes to the slots; the value itself is not used.
    readInt16(*file, count);
    // A short file leaves the remaining slots as they are in memory, which in fresh tables means
    // empty, so the loop below names them.
    file->read(tables.cookbookTable.data(), tables.cookbookTable.size() * sizeof(NameSlot));
    // Starts at 1 because slot 0 gets its fixed name in openDatabase.
    for (int slot = 1; slot < kCookbooks; ++slot) {
        NameSlot& name = tables.cookbookTable[slot];
        // Forces an end on the text, so a slot filled to its last byte can still be read as a C
        // string.
        name.bytes[sizeof name.bytes - 1] = 0;
        // Unnamed cookbooks are numbered from one: slot 1 becomes "Buch 2".
        if (name.bytes[0] == 0)
            std::snprintf(name.bytes, sizeof name.bytes, "Buch %d", slot + 1);
    }
    return true;
}

// The first start creates both files. A data file is never created over an existing one:
// a folder whose index was lost still holds every recipe in TOPFLAND.DAT, and the index is
// rebuilt from it.
bool createMissingIndex(Database& db, std::string& message) {
    FileSystem& files = db.platform.files;
    const std::string indexPath = db.pathOf(kIndexFileName);
    const std::string dataPath = db.pathOf(kDataFileName);
    OpenStatus status;
    auto data = files.open(dataPath, OpenMode::openAlways, status);
    if (!data) {
        message = cannotCreate(dataPath);
        return false;
    }
    const bool holdsRecords = data->size() > 0;
    // Closes the file before the repair, which opens it again for itself.
    data.reset();
    if (holdsRecords) {
        // The repair returns no result, so whether an index file exists afterwards decides between
        // success and failure.
        repairIndexAtStart(db);
        if (files.exists(indexPath))
            return true;
        message =
            "Der Index TOPFLAND.IDX fehlt und kann nicht aus TOPFLAND.DAT neu aufgebaut "
            "werden.\nDas Programm wird beendet.";
        return false;
    }
    // The index is looked for again under the lock, since another instance may have written one in
    // the meantime. A null pointer with last index -1 writes an index without entries.
    const auto lock = lockDatabase(db);
    if (!lock || (!files.exists(indexPath) && !writeIndexFile(db, nullptr, -1))) {
        message = cannotCreate(indexPath);
        return false;
    }
    return true;
}

bool openIndexAndData(Database& db, std::string& message) {
    FileSystem& files = db.platform.files;
    const std::string indexPath = db.pathOf(kIndexFileName);
    const std::string dataPath = db.pathOf(kDataFileName);
    // No entries count as loaded until the index has been dealt with.
    db.lastEntry = -1;
    if (!files.exists(indexPath))
        return createMissingIndex(db, message);
    OpenStatus status;
    // This open and the next one only test access; the files are closed again at once.
    if (!openShared(files, indexPath, OpenMode::readWrite, status)) {
        message = cannotOpen(indexPath);
        return false;
    }
    // With an index present, a missing data file is an error and is not created, as the entries
    // would point to records that do not exist.
    if (!openShared(files, dataPath, OpenMode::readWrite, status)) {
        message = status == OpenStatus::notFound
                      ? "Die Datei " + dataPath +
                            " fehlt.\nOhne sie sind die Rezepte nicht lesbar; das Programm "
                            "wird beendet."
                      : cannotOpen(dataPath);
        return false;
    }
    // Returns at once for a whole index. The open goes on whatever comes of the repair.
    repairIndexAtStart(db);
    return true;
}

}  // namespace

OpenDatabaseResult openDatabase(Database& db, NameTables& tables) {
    OpenDatabaseResult result;
    // The order matters for the user too: the message comes from the first step that fails, and
    // later files are then left untouched.
    if (!openIndexAndData(db, result.message) ||
        !loadNameTable(db, kCategoryFileName, tables.categoryTable, tables.lastCategory,
                       result.message) ||
        !loadNameTable(db, kKeywordFileName, tables.keywordTable, tables.lastKeyword,
                       result.message) ||
        !loadCookbooks(db, tables, result.message)) {
        return result;
    }
    // Must follow loadCookbooks, which overwrites the whole table. Recipes recovered by a rebuild
    // are put into cookbook 0 and so appear under this name.
    setFieldText(tables.cookbookTable[0].bytes, "Neu importierte Rezepte");
    std::int32_t ignored = 0;
    // Nothing this call reports is looked at, so it cannot turn the open into a failure.
    findTitle(db, db.currentHeader, ignored);
    result.ok = true;
    return result;
}

}  // namespace topfland
