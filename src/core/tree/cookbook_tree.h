// What the cookbook tree lists, taken from the title index: at first one recipe per
// cookbook (its first in index order, so that each cookbook with recipes can be expanded),
// then, when the user opens a cookbook, its recipes page by page: a page when it is opened
// and one more each time the user chooses the "weitere …" item at its end. A cookbook of a
// million recipes so costs the tree view a page of items, not a million.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/db/database.h"

namespace topfland {

inline constexpr int kTreeCookbooks = 100;
// The recipes one opening or one "weitere …" adds to a cookbook.
inline constexpr std::size_t kTreePageSize = 1000;
// The text of the item that ends a cookbook with recipes still to list.
inline constexpr const char* kMoreRecipesText = "weitere …";

// The item parameter of cookbook c is -(c + 1), that of its "weitere …" item
// -(c + 1 + kTreeCookbooks); a recipe item carries its index position.
constexpr std::intptr_t cookbookItemParameter(int cookbook) {
    return -static_cast<std::intptr_t>(cookbook) - 1;
}
constexpr std::intptr_t moreItemParameter(int cookbook) {
    return cookbookItemParameter(cookbook) - kTreeCookbooks;
}
constexpr bool isCookbookItem(std::intptr_t parameter) {
    return parameter < 0 && parameter >= -kTreeCookbooks;
}
constexpr bool isMoreItem(std::intptr_t parameter) {
    return parameter < -kTreeCookbooks && parameter >= -2 * kTreeCookbooks;
}
constexpr int cookbookOfItem(std::intptr_t parameter) {
    return static_cast<int>(-parameter - 1);
}
constexpr int cookbookOfMoreItem(std::intptr_t parameter) {
    return cookbookOfItem(parameter + kTreeCookbooks);
}

// How far the tree has listed each cookbook since it was built.
class CookbookTreeListing {
  public:
    // No position: nothing (more) of the cookbook to list.
    static constexpr std::int32_t kNothingLeft = std::numeric_limits<std::int32_t>::max();

    CookbookTreeListing() { clear(); }
    void clear() {
        resumeAt_.fill(kNothingLeft);
        opened_.fill(false);
    }
    // The index position the next page of the cookbook starts its search at.
    std::int32_t& resumeAt(int cookbook) { return resumeAt_[static_cast<std::size_t>(cookbook)]; }
    // Whether the cookbook got its first page.
    bool& opened(int cookbook) { return opened_[static_cast<std::size_t>(cookbook)]; }

  private:
    std::array<std::int32_t, kTreeCookbooks> resumeAt_{};
    std::array<bool, kTreeCookbooks> opened_{};
};

// Index positions of a cookbook to list, and whether recipes of it are left after them.
struct CookbookPage {
    std::vector<std::int32_t> positions;
    bool more = false;
};

// The first recipe of every cookbook (only marked ones with onlyMarked), in index order.
// Entries of a cookbook number the tree has no item for are passed over.
std::vector<std::int32_t> firstRecipeOfEachCookbook(const Database& db, bool onlyMarked,
                                                    CookbookTreeListing& listing);

// The first page of a cookbook when it is opened: up to pageSize of its recipes after the
// first, in index order; nothing when it was opened already (or is empty, or no cookbook).
CookbookPage openingPageOf(const Database& db, int cookbook, bool onlyMarked,
                           CookbookTreeListing& listing, std::size_t pageSize);

// The page after the last listed one ("weitere …"): up to pageSize recipes not listed yet.
CookbookPage nextPageOf(const Database& db, int cookbook, bool onlyMarked,
                        CookbookTreeListing& listing, std::size_t pageSize);

// What a built tree rests on: the index in memory, every byte of its entries and their
// number. A tree whose items name index positions is stale once this differs from the value
// at its build (an entry came, went, moved, or changed its key, cookbook or marks).
std::size_t indexFingerprint(const Database& db);

}  // namespace topfland
