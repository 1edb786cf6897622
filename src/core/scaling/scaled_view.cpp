/*
 * Swaps the shown recipe's state for a scaled one and back, with ScaledView holding what was there
 * before. Scaling saves the stored rows and header, writes rounded amounts into db and keeps a
 * snapshot of the result. Readers compare db with that snapshot, so reading a recipe ends the
 * scaled state without a notice. From there the stored state is put back, or the exact amounts are
 * laid out for storing.
 */
#include "core/scaling/scaled_view.h"

#include <algorithm>
#include <cstring>

#include "core/common/fixed_text.h"
#include "core/scaling/servings_text.h"
#include "core/ui/recipe_view_text.h"

namespace topfland {
namespace {

int shownRowCount(const RecipeHeader& header) {
    // The result is used as a length for copying out of currentRows, so a count from the header is
    // held to the row limit.
    return std::clamp(int{header.ingredientCount}, 0, kMaxIngredientRows);
}

bool sameRows(const IngredientLine* a, const std::vector<IngredientLine>& b) {
    return std::memcmp(a, b.data(), b.size() * sizeof(IngredientLine)) == 0;
}

}  // namespace

void scaleShownRecipe(Database& db, const UnitTable& units, ScaledView& view, double recipeServings,
                      double wanted) {
    // A recipe still scaled is put back first, so that stored values are saved below and not
    // rounded ones: going from 4 to 6 and then to 8 servings scales by 8/4.
    if (view.active && scaledViewStillShown(db, view))
        unscaleShownRecipe(db, view);
    view.storedHeader = db.currentHeader;
    const int rows = shownRowCount(db.currentHeader);
    view.storedRows.assign(db.currentRows.begin(), db.currentRows.begin() + rows);
    view.recipeServings = recipeServings;
    view.wanted = wanted;
    view.active = wanted != recipeServings && recipeServings > 0 && wanted > 0;
    if (!view.active)
        return;
    view.scaled =
        scaleRows(units, view.storedRows.data(), rows, scaleFactor(recipeServings, wanted));
    view.shownRows = view.storedRows;
    for (int i = 0; i < rows; ++i) {
        IngredientLine& row = view.shownRows[static_cast<std::size_t>(i)];
        const ReadableAmount& shown = view.scaled[static_cast<std::size_t>(i)].shown;
        if (row.quantity == 0)
            continue;
        row.quantity = shown.value;
        row.exchangeQuantity = shown.value;
        setFieldText(row.unitCode, shown.unitCode);
        setFieldText(row.unit, shown.unit);
    }
    std::copy(view.shownRows.begin(), view.shownRows.end(), db.currentRows.begin());
    setFieldText(db.currentHeader.servings,
                 servingsTextFor(fieldText(view.storedHeader.servings), wanted));
    // Taken after the servings text is written, since scaledViewShown compares the whole header
    // byte for byte.
    view.shownHeader = db.currentHeader;
    view.record = db.currentEntry.dataOffset;
}

// Does not check which recipe db holds; call scaledViewStillShown first, or the stored rows land
// over another recipe.
void unscaleShownRecipe(Database& db, ScaledView& view) {
    if (!view.active)
        return;
    std::copy(view.storedRows.begin(), view.storedRows.end(), db.currentRows.begin());
    db.currentHeader = view.storedHeader;
    view.active = false;
}

bool scaledViewShown(const Database& db, const ScaledView& view) {
    // The record's offset alone would not notice the same recipe read again; the header and row
    // bytes do.
    return view.active && db.currentEntry.dataOffset == view.record &&
           std::memcmp(&db.currentHeader, &view.shownHeader, sizeof(RecipeHeader)) == 0 &&
           sameRows(db.currentRows.data(), view.shownRows);
}

bool scaledViewStillShown(const Database& db, ScaledView& view) {
    view.active = scaledViewShown(db, view);
    return view.active;
}

std::vector<std::string> scaledAmountTexts(const Database& db, const ScaledView& view) {
    std::vector<std::string> amounts;
    if (!scaledViewShown(db, view))
        return amounts;
    for (const ScaledRow& row : view.scaled)
        amounts.push_back(amountText(row.shown));
    return amounts;
}

void putScaledRecipeToStore(Database& db, ScaledView& view) {
    std::vector<IngredientLine> rows = view.storedRows;
    applyScaledQuantities(view.scaled, rows.data());
    std::copy(rows.begin(), rows.end(), db.currentRows.begin());
    db.currentHeader = view.storedHeader;
    setFieldText(db.currentHeader.servings,
                 servingsTextFor(fieldText(view.storedHeader.servings), view.wanted));
    // With active cleared, a later unscaleShownRecipe does nothing and the exact amounts stay in
    // db.
    view.active = false;
}

std::string scaledViewText(const Database& db, const ScaledView& view) {
    const std::string_view instructions(db.recordBuffer.data(),
                                        boundedLength(db.recordBuffer.data(), kMaxRecordSize));
    if (!scaledViewShown(db, view))
        return buildRecipeViewText(db.currentRows.data(), shownRowCount(db.currentHeader),
                                   instructions);
    const std::vector<std::string> amounts = scaledAmountTexts(db, view);
    return buildRecipeViewText(view.shownRows.data(), static_cast<int>(view.shownRows.size()),
                               instructions, true, &amounts);
}

}  // namespace topfland
