// A recipe's ingredient rows for another number of servings: the exact scaled amounts, kept,
// and the text shown for each.
#pragma once

#include <vector>

#include "core/db/recipe_record.h"
#include "core/scaling/readable_amount.h"
#include "core/units/unit_table.h"

namespace topfland {

struct ScaledRow {
    double quantity;       // exact, in the row's own unit; 0 for a row without an amount
    ReadableAmount shown;  // what the pane, the printout and the copies show
};

// The factor from the recipe's servings to the wanted ones; 1 when either is not positive.
double scaleFactor(double recipeServings, double wantedServings);

// Every row scaled by factor; rows without an amount and headings stay as they are.
std::vector<ScaledRow> scaleRows(const UnitTable& units, const IngredientLine* rows, int count,
                                 double factor);

// The rows as stored for the scaled recipe: the exact amounts in the rows' own units, so
// that saving the scaled recipe loses nothing of the numbers.
void applyScaledQuantities(const std::vector<ScaledRow>& scaled, IngredientLine* rows);

}  // namespace topfland
