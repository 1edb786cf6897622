/*
 * Keeps the category and keyword tables in step with the stored recipes. A change that merely adds
 * names takes the cheap way: reload the tables, add the names, save. A change that may have
 * removed the last use of a name has to read all the indexed records again, because the tables
 * alone do not tell who else uses it. Both ways hold the database lock from reading to saving, so
 * that two instances do not overwrite each other's names.
 */
#include "core/db/name_table_update.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/db/database_lock.h"
#include "core/db/stored_record.h"

namespace topfland {
namespace {

// The comma-separated pieces of a category or keyword text, without leading blanks and
// without case, as the tables compare them.
std::vector<std::string> piecesOf(std::string_view text) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t comma = text.find(',');
        std::string_view piece = text.substr(0, comma);
        while (!piece.empty() && piece.front() == ' ')
            piece.remove_prefix(1);
        // Empty pieces are skipped: "Suppe, ,Fisch" gives "suppe" and "fisch". Names are cut to
        // the table's length first, so a difference beyond it does not count.
        if (!piece.empty())
            pieces.push_back(lowerCased(piece.substr(0, kMaxNameLength)));
        if (comma == std::string_view::npos)
            return pieces;
        text.remove_prefix(comma + 1);
    }
}

// Order and additions do not matter: from "a,b" to "b,a,c" keeps all, from "a,b" to "a,c" loses b.
bool keepsEveryPiece(std::string_view before, std::string_view after) {
    const std::vector<std::string> kept = piecesOf(after);
    for (const std::string& piece : piecesOf(before)) {
        if (std::find(kept.begin(), kept.end(), piece) == kept.end())
            return false;
    }
    return true;
}

}  // namespace

void reloadNameTables(Database& db, NameTables& tables) {
    loadCategoryTable(db, tables);
    loadKeywordTable(db, tables);
}

void addRecipeNames(Database& db, NameTables& tables, const RecipeNames& stored) {
    const auto lock = lockDatabase(db);
    if (!lock)
        return;
    // Must come after the lock and before the adding, or saving would write back an outdated
    // table.
    reloadNameTables(db, tables);
    addCategories(db, tables, fieldText(stored.header.category), stored.cookbook);
    addKeywords(db, tables, fieldText(stored.header.keywords), stored.cookbook);
    saveNameTables(db, tables);
}

bool mayDropNames(const RecipeNames& before, const RecipeNames& after) {
    return before.cookbook != after.cookbook ||
           !keepsEveryPiece(fieldText(before.header.category), fieldText(after.header.category)) ||
           !keepsEveryPiece(fieldText(before.header.keywords), fieldText(after.header.keywords));
}

void updateNamesAfterChange(Database& db, NameTables& tables, const RecipeNames& before,
                            const RecipeNames& after) {
    if (mayDropNames(before, after))
        collectNameTables(db, tables);
    else
        addRecipeNames(db, tables, after);
}

void collectNameTables(Database& db, NameTables& tables) {
    const auto lock = lockDatabase(db);
    if (!lock)
        return;
    const auto data = openShared(db.platform.files, db.pathOf(kDataFileName), OpenMode::readOnly);
    // Without its data file an index that names recipes says nothing of their names.
    if (!data && db.lastEntry >= 0)
        return;
    const std::int64_t dataSize = data ? data->size() : 0;
    StoredRecord record;
    NameCollector names(db, tables);
    for (std::int32_t i = 0; i <= db.lastEntry; ++i) {
        const IndexEntry& entry = db.indexBlock[static_cast<std::size_t>(i)];
        // data is not null here: without the file the index is empty and the loop does not run.
        if (readStoredRecord(*data, dataSize, entry, record) != RecordStatus::ok)
            continue;
        const RecipeHeader header = record.header();
        names.addCategories(fieldText(header.category), entry.cookbook);
        names.addKeywords(fieldText(header.keywords), entry.cookbook);
    }
    saveNameTables(db, tables);
}

}  // namespace topfland
