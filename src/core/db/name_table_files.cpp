// Reading and writing RUBRIK.DAT, STICHW.DAT and BUCH.DAT.
#include <algorithm>
#include <cstring>

#include "core/db/database.h"
#include "core/db/name_tables.h"

namespace topfland {
namespace {

constexpr int kStoredCookbookSlots = 101;  // slot 100 is written but never used

// Opens a table file for writing, once: a table that cannot be written now is written with
// the next save, so a busy file is not worth waiting for.
std::unique_ptr<File> openForWriting(Database& db, const char* fileName) {
    OpenStatus status;
    return db.platform.files.open(db.pathOf(fileName), OpenMode::readWrite, status);
}

bool saveTable(Database& db, const char* fileName, const std::vector<NameSlot>& slots,
               std::int32_t last) {
    auto file = openForWriting(db, fileName);
    if (!file)
        return false;
    const auto count = static_cast<std::size_t>(last + 1);
    return writeInt32(*file, last) && writeExactly(*file, slots.data(), count * sizeof(NameSlot));
}

bool loadTable(Database& db, const char* fileName, std::vector<NameSlot>& slots, std::int32_t& last,
               std::int32_t limit) {
    OpenStatus status;
    auto file = openShared(db.platform.files, db.pathOf(fileName), OpenMode::readOnly, status);
    std::int32_t stored = -1;
    if (!file || !readInt32(*file, stored))
        return false;
    // A damaged count must not run past the table; take only the slots the file really has.
    const std::int32_t wanted = std::clamp(stored, std::int32_t{-1}, limit) + 1;
    const std::size_t got =
        file->read(slots.data(), static_cast<std::size_t>(wanted) * sizeof(NameSlot)) /
        sizeof(NameSlot);
    for (std::size_t i = 0; i < got; ++i)
        slots[i].bytes[kMaxNameLength] = 0;
    std::fill(slots.begin() + static_cast<std::ptrdiff_t>(got), slots.end(), NameSlot{});
    last = static_cast<std::int32_t>(got) - 1;
    return true;
}

}  // namespace

void saveNameTables(Database& db, const NameTables& tables) {
    saveTable(db, kCategoryFileName, tables.categoryTable, tables.lastCategory);
    saveTable(db, kKeywordFileName, tables.keywordTable, tables.lastKeyword);
}

bool loadCategoryTable(Database& db, NameTables& tables) {
    return loadTable(db, kCategoryFileName, tables.categoryTable, tables.lastCategory,
                     kLastCategoryLimit);
}

bool loadKeywordTable(Database& db, NameTables& tables) {
    return loadTable(db, kKeywordFileName, tables.keywordTable, tables.lastKeyword,
                     kLastKeywordLimit);
}

bool saveCookbookTable(Database& db, const NameTables& tables) {
    auto file = openForWriting(db, kCookbookFileName);
    return file && writeInt16(*file, tables.cookbookCount) &&
           writeExactly(*file, tables.cookbookTable.data(),
                        kStoredCookbookSlots * sizeof(NameSlot));
}

}  // namespace topfland
