#include "core/exchange/meal_master_reader.h"

#include <cstring>

#include "core/common/fixed_text.h"
#include "core/units/quantity_text.h"
#include "core/exchange/text_import.h"

namespace topfland {
namespace {

constexpr std::size_t kSectionLength = 75;

char column(const std::string& line, std::size_t index) {
    return index < line.size() ? line[index] : '\0';
}

// Three characters from index on, NUL-padded past the end of the line.
const char* columns(const std::string& line, std::size_t index, char (&padded)[4]) {
    for (std::size_t i = 0; i < 3; ++i)
        padded[i] = column(line, index + i);
    padded[3] = 0;
    return padded;
}

void handleCategories(RecipeImport& import, std::string_view value) {
    std::size_t blanks = 0;
    while (blanks < 3 && blanks < value.size() && value[blanks] == ' ')
        ++blanks;
    takeCategoryList(import, value.substr(blanks));
}

// Header fields; true when the line was one.
bool handleFieldLine(RecipeImport& import, const std::string& line) {
    RecipeHeader& header = import.header();
    std::string_view value;
    if (valueAfter(line, "  Title: ", value)) {
        if (!value.empty()) {
            import.clearText();
            setFieldText(header.title, value);
        }
        return true;
    }
    if (valueAfter(line, "Categories:", value)) {
        handleCategories(import, value);
        return true;
    }
    if (handleColonField(import, line))
        return true;
    const bool yield = valueAfter(line, "  Yield: ", value);
    if (yield || startsWith(line, "   Servings: ")) {
        if (!yield)
            value = std::string_view(line).substr(13);
        if (!value.empty())
            setFieldText(header.servings, value);
        return true;
    }
    return false;
}

// Lines that begin with "MMMMM" or "-----": recipe header, end marker or section heading.
bool handleMarkerLine(RecipeImport& import, TextRecipeState& state, std::string& line) {
    toUpperInPlace(line);
    const bool header = line.find("MEAL-MASTER") != std::string::npos;
    if (header)
        startTextRecipe(import, state);
    if (line.size() < 10)
        return state.inRecipe ? finishTextRecipe(import, state) : true;
    if (state.inRecipe && !header) {
        const std::size_t dashes = line.find("-----");
        if (dashes != std::string::npos) {
            setFieldText(import.row().section,
                         std::string_view(line).substr(dashes, kSectionLength));
        }
    }
    return true;
}

void takeIngredientLine(RecipeImport& import, TextRecipeState& state, const std::string& line) {
    const ImportContext& context = import.context();
    Interaction& ui = import.db().platform.ui;
    IngredientLine& row = import.row();
    double quantity = parseQuantityField(ui, line);
    std::memset(row.unitCode, 0, sizeof row.unitCode);
    row.unitCode[0] = line[8];
    row.unitCode[1] = line[9];
    if (quantity != 0)
        convertImportedUnit(quantity, row.unitCode);
    row.exchangeQuantity = row.quantity = quantity;

    std::string_view text = std::string_view(line).substr(11);
    std::string continued;
    if (text.starts_with('-')) {
        // "-x", "--x", "- x" and "-- x" all continue the row before as "- x".
        text.remove_prefix(text.starts_with("--") ? 2 : 1);
        if (text.starts_with(' '))
            text.remove_prefix(1);
        continued = "- ";
        continued += text;
        text = continued;
    }
    setFieldText(row.text, text);
    normalizeUnitCode(context.units, ui, import.header().title, row.unitCode, row.unit);
    state.lastWasIngredient = true;
    import.advanceRow();
}

// Any other line inside a recipe: an ingredient row or preparation text.
void handleBodyLine(RecipeImport& import, TextRecipeState& state, std::string& line) {
    const UnitTable& units = import.context().units;
    char padded[4];
    // A quantity of 8 columns pushes the rest of the line one column to the right.
    if (column(line, 8) == ' ' && column(line, 11) == ' ' && leadingNumber(line) != 0 &&
        line.size() > 13 && isMealMasterUnitField(units, columns(line, 9, padded))) {
        line.erase(0, 1);
    }
    const std::size_t length = line.size();
    const bool ingredientLayout =
        length > 12 && line[7] == ' ' && line[10] == ' ' &&
        ((line[0] == ' ' && length < 41 && leadingNumber(line) != 0) || startsWith(line, "      "));
    if (ingredientLayout) {
        if (isMealMasterUnitField(units, columns(line, 8, padded))) {
            takeIngredientLine(import, state, line);
            return;
        }
        if (state.lastWasIngredient)
            return;
    }
    state.lastWasIngredient = false;
    appendPreparationLine(import, line);
}

bool handleLine(RecipeImport& import, TextRecipeState& state, std::string& line) {
    if (state.inRecipe && handleFieldLine(import, line))
        return true;
    if (startsWith(line, "MMMMM") || startsWith(line, "-----")) {
        return handleMarkerLine(import, state, line);
    }
    if (state.inRecipe)
        handleBodyLine(import, state, line);
    return true;
}

}  // namespace

void importMealMaster(ImportContext& context) {
    runTextImport(context, handleLine);
}

}  // namespace topfland
