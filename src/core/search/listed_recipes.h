// Recipes a list window names (the search dialog's hit list and pick list). A list keeps
// them while the index may change under it: an import, a reorganisation or a rebuild of the
// index moves the positions, so each recipe is kept with the entry it was listed with and
// found again by it before it is used.
#pragma once

#include <cstdint>
#include <vector>

#include "core/db/database.h"

namespace topfland {

class ListedRecipes {
  public:
    // Forgets every recipe; the slots handed out before name nothing any more.
    void clear() { listed_.clear(); }
    // Keeps the recipe at position; the answer is its slot, the item data of its list item.
    std::intptr_t add(const Database& db, std::int32_t position);
    // Where the recipe of the slot is in the index now: found by its record, or, when the
    // records moved (a reorganisation), by its title key if no other entry has that key.
    // -1 when it is gone or cannot be told apart, and for a slot never handed out.
    std::int32_t positionOf(const Database& db, std::intptr_t slot);

  private:
    struct Listed {
        IndexEntry entry;
        std::int32_t position;
    };
    std::vector<Listed> listed_;
};

}  // namespace topfland
