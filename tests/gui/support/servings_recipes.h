// Three small recipes for the servings field and the shopping list, stored into the running
// program's database: "Kartoffelsuppe" (4 Personen, with a heading row), "Pfannkuchen"
// (4 Portionen) and "Tomatensalat" (2 Personen), all marked.
#pragma once

#include <string>

#include "core/db/database.h"

namespace topfland::gui {

void storeServingsRecipes(Database& db);

// The shopping list of the three recipes as they are written, as the dialog copies it.
extern const char* const kThreeRecipesList;

}  // namespace topfland::gui
