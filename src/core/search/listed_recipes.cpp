/*
 * Keeps a copy of the index entry for each listed recipe and uses it to find the recipe again
 * after the index has changed.
 */
#include "core/search/listed_recipes.h"

#include <cstring>

#include "core/db/title_index.h"

namespace topfland {
namespace {

bool sameKey(const IndexEntry& a, const IndexEntry& b) {
    return std::memcmp(a.titleKey, b.titleKey, sizeof a.titleKey) == 0;
}

// The one entry of the index with the key, or -1 when there is none or more than one.
std::int32_t onlyEntryWithKey(const Database& db, const IndexEntry& entry) {
    std::int32_t found = -1;
    for (std::int32_t p = 0; p <= db.lastEntry; ++p) {
        if (!sameKey(db.indexBlock[static_cast<std::size_t>(p)], entry))
            continue;
        // A second entry with the same key makes the choice a guess, so none is returned.
        if (found >= 0)
            return -1;
        found = p;
    }
    return found;
}

}  // namespace

std::intptr_t ListedRecipes::add(const Database& db, std::int32_t position) {
    // The position must lie within the index; it is not checked here.
    listed_.push_back({db.indexBlock[static_cast<std::size_t>(position)], position});
    return static_cast<std::intptr_t>(listed_.size() - 1);
}

std::int32_t ListedRecipes::positionOf(const Database& db, std::intptr_t slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= listed_.size())
        return -1;
    Listed& listed = listed_[static_cast<std::size_t>(slot)];
    std::int32_t now = findEntryOf(db, listed.entry, listed.position);
    if (now < 0)
        now = onlyEntryWithKey(db, listed.entry);
    if (now < 0)
        return -1;
    // The fresh entry replaces the old one, so the next lookup starts from the present record and
    // position and can follow a further move.
    listed.entry = db.indexBlock[static_cast<std::size_t>(now)];
    listed.position = now;
    return now;
}

}  // namespace topfland
