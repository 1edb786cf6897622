// What the cookbook tree lists, taken from the title index: at first one recipe per
// cookbook (its first in index order, so that each cookbook with recipes can be expanded),
// and the rest of a cookbook when the user first opens it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/db/database.h"

namespace topfland {

inline constexpr int kTreeCookbooks = 100;

// The item parameter of cookbook c is -(c + 1); a recipe item carries its index position.
constexpr std::intptr_t cookbookItemParameter(int cookbook) {
    return -static_cast<std::intptr_t>(cookbook) - 1;
}
constexpr bool isCookbookItem(std::intptr_t parameter) {
    return parameter < 0;
}
constexpr int cookbookOfItem(std::intptr_t parameter) {
    return static_cast<int>(-parameter - 1);
}

// How many recipes of each cookbook the tree has met since it was built.
class CookbookTreeCounts {
  public:
    void clear() { counts_.fill(0); }
    std::int32_t& operator[](int cookbook) { return counts_[static_cast<std::size_t>(cookbook)]; }

  private:
    std::array<std::int32_t, kTreeCookbooks + 1> counts_{};
};

// The first recipe of every cookbook (only marked ones with onlyMarked), in index order.
// Entries of a cookbook number the tree has no item for are passed over.
std::vector<std::int32_t> firstRecipeOfEachCookbook(const Database& db, bool onlyMarked,
                                                    CookbookTreeCounts& counts);

// The recipes of cookbook that are not listed yet, in index order: all but its first when
// only the first is listed, nothing when the cookbook was filled already (or is empty).
std::vector<std::int32_t> remainingRecipesOf(const Database& db, int cookbook, bool onlyMarked,
                                             CookbookTreeCounts& counts);

// What a built tree rests on: the index in memory, every byte of its entries and their
// number. A tree whose items name index positions is stale once this differs from the value
// at its build (an entry came, went, moved, or changed its key, cookbook or marks).
std::size_t indexFingerprint(const Database& db);

}  // namespace topfland
