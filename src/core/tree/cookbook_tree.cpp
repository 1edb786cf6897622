/*
 * Picks the index positions the tree shows, in two steps that share one CookbookTreeCounts.
 * firstRecipeOfEachCookbook needs cleared counts and raises a cookbook from 0 to 1;
 * remainingRecipesOf accepts only a count of 1. Both must see the same index and the same
 * onlyMarked value; indexFingerprint serves to notice a changed index.
 */
#include "core/tree/cookbook_tree.h"

#include <functional>
#include <string_view>

namespace topfland {
namespace {

// The upper bound also keeps the cookbook number inside the counts it indexes.
bool listable(const IndexEntry& entry, bool onlyMarked) {
    return entry.cookbook < kTreeCookbooks && (!onlyMarked || (entry.flags & marked) != 0);
}

}  // namespace

std::vector<std::int32_t> firstRecipeOfEachCookbook(const Database& db, bool onlyMarked,
                                                    CookbookTreeCounts& counts) {
    std::vector<std::int32_t> positions;
    for (std::int32_t p = 0; p <= db.lastEntry; ++p) {
        const IndexEntry& entry = db.indexBlock[static_cast<std::size_t>(p)];
        if (!listable(entry, onlyMarked) || counts[entry.cookbook] != 0)
            continue;
        positions.push_back(p);
        ++counts[entry.cookbook];
    }
    return positions;
}

std::vector<std::int32_t> remainingRecipesOf(const Database& db, int cookbook, bool onlyMarked,
                                             CookbookTreeCounts& counts) {
    std::vector<std::int32_t> positions;
    if (cookbook < 0 || cookbook >= kTreeCookbooks || counts[cookbook] != 1)
        return positions;
    // The scan meets the first recipe again and only raises the count to 2. Recipes at 2, 5 and 9
    // return 5 and 9 and leave 4; a single recipe returns nothing and leaves 2, so a later call
    // ends at once.
    for (std::int32_t p = 0; p <= db.lastEntry; ++p) {
        const IndexEntry& entry = db.indexBlock[static_cast<std::size_t>(p)];
        if (entry.cookbook != cookbook || !listable(entry, onlyMarked))
            continue;
        // The first one is listed already.
        if (counts[cookbook] > 1)
            positions.push_back(p);
        ++counts[cookbook];
    }
    return positions;
}

std::size_t indexFingerprint(const Database& db) {
    // A lastEntry of -1 gives a count of 0 and an empty view.
    const std::size_t count = static_cast<std::size_t>(db.lastEntry + 1);
    const std::string_view entries(reinterpret_cast<const char*>(db.indexBlock.data()),
                                   count * sizeof(IndexEntry));
    return std::hash<std::string_view>{}(entries) ^ count;
}

}  // namespace topfland
