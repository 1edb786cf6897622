#include "core/db/cookbooks.h"

#include <algorithm>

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
    const auto lock = db.platform.files.lock(db.pathOf(kIndexFileName));
    if (!db.turboMode)
        loadIndex(db);
    for (std::int32_t i = 0; i <= db.lastEntry; ++i) {
        IndexEntry& entry = db.indexBlock[static_cast<std::size_t>(i)];
        if (entry.flags & marked)
            entry.cookbook = static_cast<std::uint16_t>(cookbook);
    }
    writeIndex(db);
    db.currentCookbook = static_cast<std::int16_t>(cookbook);
}

}  // namespace topfland
