// The shown recipe for another number of servings. While it is scaled, the shown recipe's
// state (db.currentHeader, db.currentRows) holds the scaled rows, each in the unit and with
// the rounded amount it is shown with, and the new servings text, so that the pane, the
// printout, the copies and the export of the shown recipe all use them; the stored rows and
// the exact amounts are kept here, and only "Umgerechnet speichern" stores anything.
#pragma once

#include <string>
#include <vector>

#include "core/db/database.h"
#include "core/scaling/scaled_rows.h"
#include "core/units/unit_table.h"

namespace topfland {

struct ScaledView {
    bool active = false;
    double recipeServings = 0;  // read from the stored servings text, or given by the user
    double wanted = 0;
    RecipeHeader storedHeader{};
    std::vector<IngredientLine> storedRows;  // as read, ingredientCount rows
    std::vector<ScaledRow> scaled;           // exact, in the stored rows' units
    std::vector<IngredientLine> shownRows;   // what the shown recipe's state holds meanwhile
    RecipeHeader shownHeader{};
    std::int32_t record = -1;  // the record's place in the data file
    // A number of servings the user gave for a recipe whose servings text names none, and
    // the record it was given for.
    double givenServings = 0;
    std::int32_t givenForRecord = -1;
};

// Scales the shown recipe from recipeServings to wanted. A recipe shown scaled already is
// scaled anew from its stored rows; wanted equal to recipeServings shows the stored recipe.
void scaleShownRecipe(Database& db, const UnitTable& units, ScaledView& view, double recipeServings,
                      double wanted);

// Puts the stored rows and header back into the shown recipe's state.
void unscaleShownRecipe(Database& db, ScaledView& view);

// Whether the shown recipe's state still holds the scaled rows: false once any recipe was
// read into it (another one shown, the same one read again). The view is then let go.
bool scaledViewStillShown(const Database& db, ScaledView& view);
// The same without letting go, for those who only read.
bool scaledViewShown(const Database& db, const ScaledView& view);

// For "Umgerechnet speichern": the stored rows with the exact scaled amounts and the header
// with the new servings text, in the shown recipe's state, ready to be stored.
void putScaledRecipeToStore(Database& db, ScaledView& view);

// Each shown row's amount as the pane shows it ("1 1/2 EL"), while the shown recipe is
// scaled; empty otherwise.
std::vector<std::string> scaledAmountTexts(const Database& db, const ScaledView& view);

// The pane's text of the scaled recipe: as the stored one is shown, with each amount as a
// cook writes it ("1 1/2 EL", "2,7 kg").
std::string scaledViewText(const Database& db, const ScaledView& view);

}  // namespace topfland
