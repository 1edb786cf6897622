// The commands of topfland-cli that cook for another number: a recipe scaled, and the
// shopping list of several recipes.
#pragma once

#include <string>
#include <vector>

#include "core/db/database.h"

namespace topfland::cli {

inline constexpr const char* kServingsUsage =
    "  scale [--from N] TITEL PORTIONEN   (--from: die Portionen des Rezepts, wenn es keine "
    "nennt)\n"
    "  shopping-list [--servings N] [TITEL...]   (ohne Titel: die markierten Rezepte)\n";

// The recipe for other servings. 0, 1 for no such recipe or no servings to scale from, 2 for
// a wrong call.
int runScale(Database& db, const std::vector<std::string>& arguments);

// The shopping list of the recipes named, or of the marked ones. 0, 1 when a recipe is not
// found or the user stopped it, 2 for a wrong call.
int runShoppingList(Database& db, const std::vector<std::string>& arguments);

}  // namespace topfland::cli
