// Changes made to every marked recipe at once (category, keywords, author and date; one
// keyword; upper-case titles; umlauts), and the umlaut conversion of the shown recipe.
//
// The walks go from the last index position down to the first, ticking the progress box;
// Esc stops them after the recipe in hand, and what was changed so far stays. Every changed
// recipe is stored as a replacement of its old entry (the new record is appended first, so
// a failed write loses nothing) and ends up marked. The marked recipes are taken from the
// index before the walk starts and each is found again by its record, so that a recipe
// whose entry moves when it is stored is neither changed twice nor a neighbour skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/db/database.h"

namespace topfland {

// The texts of the dialog "Markierte Rezepte ändern"; an empty one leaves its field alone.
struct MarkedFields {
    std::string keywords;
    std::string category;
    std::string author;
    std::string date;
    bool empty() const {
        return keywords.empty() && category.empty() && author.empty() && date.empty();
    }
};

// What a walk over the marked recipes did: how many it stored of how many were marked, and
// whether Esc stopped it.
struct MarkedWalk {
    int stored = 0;
    int marked = 0;
    bool stopped = false;
};

// What the user is told after a walk that Esc stopped, "1495 von 8965 Rezepten geändert,
// dann abgebrochen"; empty for a walk that went to its end.
std::string stoppedWalkText(const MarkedWalk& walk);

// Sets the non-empty fields in every marked recipe, in turbo mode (the index is written once
// at the end).
MarkedWalk changeMarkedRecipes(Database& db, const MarkedFields& fields);

// The keyword list with the item that equals oldKeyword (A-Z without regard to case) put
// in place of newKeyword, or dropped when that is empty; the items are joined with ", ".
// With an empty oldKeyword, newKeyword is added at the end. Cut to the field.
std::string changedKeywords(std::string_view keywords, std::string_view oldKeyword,
                            std::string_view newKeyword);

// Replaces, removes or adds one keyword in every marked recipe, in turbo mode. A recipe whose
// keywords do not hold oldKeyword (exactly, as a part of the text) is not touched; only the
// header is read to find that out.
MarkedWalk replaceKeywordInMarked(Database& db, std::string_view oldKeyword,
                                  std::string_view newKeyword);

// Puts every marked recipe's title into capitals (a to z only).
MarkedWalk upperCaseMarkedTitles(Database& db);

// Rewrites a text in place, at most maxLength characters and the NUL (sprech.dll's
// converter in the program).
using TextConverter = std::function<void(char* text, std::int32_t maxLength)>;

// Converts the header's texts, db.currentRows (up to its ingredient count) and the
// preparation text in db.recordBuffer. Date and rating stay as they are.
void convertUmlauts(Database& db, RecipeHeader& header, const TextConverter& convert);

// Reads every marked recipe, converts it when a converter is given, and stores it again.
MarkedWalk convertUmlautsOfMarked(Database& db, const TextConverter* convert);

// Converts the recipe shown at db.currentPos and stores it; it stays shown, read back from
// its new place. False when nothing was stored.
bool convertUmlautsOfShown(Database& db, const TextConverter& convert);

}  // namespace topfland
