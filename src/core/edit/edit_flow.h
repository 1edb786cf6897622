// What "Ändern" and "Neu" do around the recipe editor: the shown recipe is read again, the
// editor runs on it, and an accepted recipe is stored as a new record, read back and shown.
#pragma once

#include <cstdint>
#include <functional>

#include "core/db/database.h"
#include "core/db/name_tables.h"

namespace topfland {

// More recipes than this the database does not take.
inline constexpr std::int32_t kLastEntryLimit = 10000000;

struct EditorCall {
    std::function<void()> closeSearch;  // the search dialog, when it is open
    std::function<bool()> runEditor;    // true when the user accepted the recipe
    // The category and keyword tables a stored recipe's names go into; none leaves them.
    NameTables* names = nullptr;
};

// Whether there is a recipe to change: the database is not empty and the shown recipe has
// a title, keywords or a category.
bool canChangeShownRecipe(const Database& db);

// "Ändern": edits the shown recipe. An accepted recipe is stored as a new record in place of
// the old one, under its (maybe new) title and in the cookbook chosen in the editor; it
// stays shown and is read back. Answers whether it was stored.
bool changeShownRecipe(Database& db, const EditorCall& call);

enum class NewRecipeResult { cancelled, stored, refused };

// "Neu": edits an empty recipe in the shown recipe's cookbook and stores it when accepted;
// the stored recipe is read back. Cancelling restores the shown recipe.
NewRecipeResult enterNewRecipe(Database& db, const EditorCall& call);

}  // namespace topfland
