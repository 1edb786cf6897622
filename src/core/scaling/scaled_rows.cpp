/*
 * Scales a recipe's rows to other servings: scaleFactor gives the ratio, scaleRows pairs each
 * exact quantity with its readable form, and applyScaledQuantities writes the exact ones back, so
 * the rounding for display stays out of the rows.
 */
#include "core/scaling/scaled_rows.h"

#include "core/common/fixed_text.h"

namespace topfland {

double scaleFactor(double recipeServings, double wantedServings) {
    // Servings of zero or less leave the amounts unchanged and are kept out of the division.
    if (recipeServings <= 0 || wantedServings <= 0)
        return 1;
    return wantedServings / recipeServings;
}

std::vector<ScaledRow> scaleRows(const UnitTable& units, const IngredientLine* rows, int count,
                                 double factor) {
    std::vector<ScaledRow> scaled;
    scaled.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        const IngredientLine& row = rows[i];
        const double quantity = row.quantity * factor;
        scaled.push_back({quantity, readableAmount(units, quantity, fieldText(row.unitCode),
                                                   fieldText(row.unit))});
    }
    return scaled;
}

// rows must hold at least as many entries as scaled, in the same order.
void applyScaledQuantities(const std::vector<ScaledRow>& scaled, IngredientLine* rows) {
    for (std::size_t i = 0; i < scaled.size(); ++i) {
        rows[i].quantity = scaled[i].quantity;
        rows[i].exchangeQuantity = scaled[i].quantity;
    }
}

}  // namespace topfland
