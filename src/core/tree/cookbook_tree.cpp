/*
 * Picks the index positions the cookbook tree shows by scanning the title index in order. The
 * caller's CookbookTreeListing carries the state between calls: firstRecipeOfEachCookbook, run on
 * a cleared listing, records where each cookbook's search resumes, and openingPageOf and
 * nextPageOf move that point on. Before it has run they find nothing, because a cleared listing
 * says nothing is left.
 */
#include "core/tree/cookbook_tree.h"

#include <functional>
#include <string_view>

namespace topfland {
namespace {

bool listable(const IndexEntry& entry, bool onlyMarked) {
    return entry.cookbook < kTreeCookbooks && (!onlyMarked || (entry.flags & marked) != 0);
}

bool isTreeCookbook(int cookbook) {
    return cookbook >= 0 && cookbook < kTreeCookbooks;
}

// The cookbook's next recipe from position on, or kNothingLeft.
std::int32_t nextRecipeOf(const Database& db, int cookbook, bool onlyMarked,
                          std::int32_t position) {
    for (std::int32_t p = position; p <= db.lastEntry; ++p) {
        const IndexEntry& entry = db.indexBlock[static_cast<std::size_t>(p)];
        if (entry.cookbook == cookbook && listable(entry, onlyMarked))
            return p;
    }
    return CookbookTreeListing::kNothingLeft;
}

}  // namespace

std::vector<std::int32_t> firstRecipeOfEachCookbook(const Database& db, bool onlyMarked,
                                                    CookbookTreeListing& listing) {
    std::vector<std::int32_t> positions;
    for (std::int32_t p = 0; p <= db.lastEntry; ++p) {
        const IndexEntry& entry = db.indexBlock[static_cast<std::size_t>(p)];
        // listable goes first because the cookbook number indexes a 100-element array.
        // kNothingLeft here means "not met yet": with recipes of one cookbook at 5 and 9, 5 is
        // taken, resumeAt becomes 6, and 9 is passed over.
        if (!listable(entry, onlyMarked) ||
            listing.resumeAt(entry.cookbook) != CookbookTreeListing::kNothingLeft)
            continue;
        positions.push_back(p);
        listing.resumeAt(entry.cookbook) = p + 1;
    }
    return positions;
}

CookbookPage openingPageOf(const Database& db, int cookbook, bool onlyMarked,
                           CookbookTreeListing& listing, std::size_t pageSize) {
    if (!isTreeCookbook(cookbook) || listing.opened(cookbook))
        return {};
    // Set even when the page turns out empty, so that opening the cookbook again adds nothing
    // twice.
    listing.opened(cookbook) = true;
    return nextPageOf(db, cookbook, onlyMarked, listing, pageSize);
}

CookbookPage nextPageOf(const Database& db, int cookbook, bool onlyMarked,
                        CookbookTreeListing& listing, std::size_t pageSize) {
    CookbookPage page;
    if (!isTreeCookbook(cookbook))
        return page;
    std::int32_t& resumeAt = listing.resumeAt(cookbook);
    while (resumeAt != CookbookTreeListing::kNothingLeft && page.positions.size() < pageSize) {
        const std::int32_t position = nextRecipeOf(db, cookbook, onlyMarked, resumeAt);
        if (position == CookbookTreeListing::kNothingLeft) {
            // Written through the reference into the listing, so later calls return an empty page
            // without another scan.
            resumeAt = position;
            break;
        }
        page.positions.push_back(position);
        resumeAt = position + 1;
    }
    // The next page starts at the next recipe, so that a page knows whether one follows.
    if (resumeAt != CookbookTreeListing::kNothingLeft)
        resumeAt = nextRecipeOf(db, cookbook, onlyMarked, resumeAt);
    // With recipes at 5, 7 and 9, resumeAt 6 and a page size of 2, the page holds 7 and 9, the
    // search from 10 finds none, and more is false.
    page.more = resumeAt != CookbookTreeListing::kNothingLeft;
    return page;
}

std::size_t indexFingerprint(const Database& db) {
    const std::size_t count = static_cast<std::size_t>(db.lastEntry + 1);
    const std::string_view entries(reinterpret_cast<const char*>(db.indexBlock.data()),
                                   count * sizeof(IndexEntry));
    // std::hash may give other values in another program run, so compare fingerprints only within
    // one run.
    return std::hash<std::string_view>{}(entries) ^ count;
}

}  // namespace topfland
