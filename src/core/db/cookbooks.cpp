#include "core/db/cookbooks.h"

#include <algorithm>
#include <unordered_map>

#include "core/db/database_lock.h"
#include "core/db/title_index.h"

namespace topfland {

std::array<long, kCookbooks> countRecipesPerCookbook(const Database& db) {
    std::array<long, kCookbooks> counts{};
    for (std::int32_t i = 0; i <= db.lastEntry; ++i) {
        const int cookbook = db.indexBlock[static_cast<std::size_t>(i)].cookbook;
        ++counts[static_cast<std::size_t>(std::min(cookbook, kCookbooks - 1))];
    }
    return counts;
}

std::string cookbookLine(const NameTables& tables, int cookbook, long recipes) {
    return std::string(cookbookName(tables.cookbookTable[static_cast<std::size_t>(cookbook)])) +
           "\t(" + std::to_string(recipes) + " Rezepte)";
}

void moveMarkedToCookbook(Database& db, int cookbook) {
    const auto lock = lockDatabase(db);
    if (!lock)
        return;
    // Read under the lock even in turbo mode: the index written back must hold what other
    // instances stored meanwhile. In turbo mode the marks in memory are the working set:
    // they go with the entries they belong to.
    std::unordered_map<std::int32_t, std::uint16_t> marks;
    if (db.turboMode) {
        for (std::int32_t i = 0; i <= db.lastEntry; ++i) {
            const IndexEntry& entry = db.indexBlock[static_cast<std::size_t>(i)];
            marks[entry.dataOffset] = entry.flags;
        }
    }
    if (!loadIndexForChange(db))
        return;  // an index that cannot be read must not be written over
    for (std::int32_t i = 0; db.turboMode && i <= db.lastEntry; ++i) {
        IndexEntry& entry = db.indexBlock[static_cast<std::size_t>(i)];
        const auto known = marks.find(entry.dataOffset);
        if (known != marks.end())
            entry.flags = known->second;
    }
    for (std::int32_t i = 0; i <= db.lastEntry; ++i) {
        IndexEntry& entry = db.indexBlock[static_cast<std::size_t>(i)];
        if (entry.flags & marked)
            entry.cookbook = static_cast<std::uint16_t>(cookbook);
    }
    writeIndex(db);
    db.currentCookbook = static_cast<std::int16_t>(cookbook);
}

}  // namespace topfland
