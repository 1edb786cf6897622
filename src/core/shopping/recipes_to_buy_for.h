// The recipes a shopping list is made of, each with its servings, and the run that reads
// them into one list with progress and a stop on Esc.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/db/database.h"
#include "core/shopping/shopping_list.h"

namespace topfland {

struct RecipeToBuyFor {
    std::int32_t position = 0;
    std::string title;
    std::optional<double> servings;  // read from the recipe's servings text
    std::optional<double> wanted;    // the servings to buy for; none: as the recipe says
};

// The marked recipes in the order of the index, with their servings.
std::vector<RecipeToBuyFor> markedRecipesToBuyFor(Database& db);

// The recipe at position, with its servings.
RecipeToBuyFor recipeToBuyFor(Database& db, std::int32_t position);

// The factor of a recipe's amounts on the list: wanted servings by the recipe's; 1 where
// either is missing.
double factorOf(const RecipeToBuyFor& recipe);

// Reads every recipe and adds its rows to list, showing progress; false when the user
// stopped it with Esc. Reading takes db.currentRows, db.recordBuffer and db.currentEntry: the
// caller shows its recipe anew afterwards.
bool addRecipesToList(Database& db, const std::vector<RecipeToBuyFor>& recipes, ShoppingList& list);

// Adds the words of the user's group file (kIngredientGroupsFileName in the program folder)
// when there is one; a line it cannot read is named in one warning.
void addUserGroupFile(Database& db, IngredientGroups& groups);

}  // namespace topfland
