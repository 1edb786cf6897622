/*
 * Builds the list of texts spoken for a recipe. Header fields come first as pairs of label and
 * value, then the ingredient rows, then the preparation. A row that starts an ingredient goes
 * through spokenRow, which joins quantity, spoken unit and text into one item; the rows continuing
 * it are taken right after it, without their leading dash.
 */
#include "core/speech/spoken_recipe.h"

#include <algorithm>
#include <utility>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/units/quantity_text.h"

namespace topfland {
namespace {

struct SpokenUnit {
    const char* stored;
    const char* spoken;
};

// Looked up front to back; a unit matches as a whole, regardless of the case of A-Z.
constexpr SpokenUnit kSpokenUnits[] = {
    {"g", "Gramm"},
    {"ml", "Milliliter"},
    {"tl", "Teelöffel"},
    {"Teel.", "Teelöffel"},
    {"el", "Eßlöffel"},
    {"Essl.", "Eßlöffel"},
    {"ccm", "Kubikzentimeter"},
    {"dl", "Deziliter"},
    {"cl", "Zentiliter"},
    {"l", "Liter"},
    {"Ltr.", "Liter"},
    {"mg", "Milligramm"},
    {"kg", "Kilogramm"},
    {"cm", "Zentimeter"},
    {"m", "Meter"},
    {"Tas.", "Tasse"},
    {"Scheib.", "Scheiben"},
    {"kl.", "kleine"},
    {"mittl.", "mittlere"},
    {"gr.", "mittlere"},
    {"gross.", "mittlere"},
    {"Pack.", "Packung"},
    {"msp.", "Messerspitze"},
};

// Only a quantity's decimal point is read the German way: a point after the eighth
// character belongs to the ingredient text.
constexpr std::size_t kQuantityColumns = 8;

std::string spokenRow(const IngredientLine& row) {
    const std::string text(fieldText(row.text));
    std::string spoken;
    // A quantity of 0 leaves the text alone, unit included; a unit starting with two blanks counts
    // as none.
    if (row.quantity == 0) {
        spoken = text;
    } else if (row.unit[0] == ' ' && row.unit[1] == ' ') {
        spoken = formatQuantity(row.quantity) + " " + text;
    } else {
        spoken =
            formatQuantity(row.quantity) + " " + spokenUnitName(fieldText(row.unit)) + " " + text;
    }
    // The min keeps the end inside a row shorter than eight characters. With a quantity text of
    // "1.5", "1.5 Gramm Mehl" becomes "1,5 Gramm Mehl".
    const auto end =
        spoken.begin() + static_cast<std::ptrdiff_t>(std::min(spoken.size(), kQuantityColumns));
    std::replace(spoken.begin(), end, '.', ',');
    return spoken;
}

// A row with a section is no continuation even if it begins with a dash: the loop that takes
// continuations would drop its section.
bool continues(const IngredientLine& row) {
    return row.text[0] == '-' && row.quantity == 0 && row.section[0] == 0;
}

}  // namespace

std::string spokenUnitName(std::string_view unit) {
    for (const SpokenUnit& entry : kSpokenUnits) {
        if (compareNoCase(unit, entry.stored) == 0)
            return entry.spoken;
    }
    return std::string(unit);
}

std::vector<std::string> spokenRecipeItems(const RecipeHeader& header, const IngredientLine* rows,
                                           std::string_view preparation) {
    std::vector<std::string> items;
    // Each label is an item of its own, followed by its field, even an empty one.
    const std::pair<const char*, std::string_view> fields[] = {
        {"Rezept: ", fieldText(header.title)},
        {"Rubrik: ", fieldText(header.category)},
        {"Stichworte: ", fieldText(header.keywords)},
        {"Portionen: ", fieldText(header.servings)},
    };
    for (const auto& [label, value] : fields) {
        items.emplace_back(label);
        items.emplace_back(value);
    }
    // Limited before it indexes rows: a negative count gives no rows, one too large stops at
    // kMaxIngredientRows.
    const int count = std::clamp(int{header.ingredientCount}, 0, kMaxIngredientRows);
    for (int i = 0; i < count; ++i) {
        if (rows[i].section[0] != 0)
            items.emplace_back(fieldText(rows[i].section));
        items.push_back(spokenRow(rows[i]));
        // Advancing i here keeps the outer loop from speaking these rows again: "Mehl",
        // "-gesiebt", "Eier" give "Mehl", "gesiebt", "Eier". A dash row at the very start has
        // nothing to continue and keeps its dash.
        while (i + 1 < count && continues(rows[i + 1])) {
            ++i;
            items.emplace_back(fieldText(rows[i].text).substr(1));
        }
    }
    items.emplace_back(preparation);
    return items;
}

}  // namespace topfland
