#include "core/exchange/rezkonv_reader.h"

#include <algorithm>
#include <cstring>

#include "core/exchange/rezkonv_markers.h"
#include "core/common/fixed_text.h"
#include "core/units/quantity_text.h"
#include "core/exchange/text_import.h"

namespace topfland {
namespace {

constexpr std::size_t kSectionLength = 75;
// "Kategorien:" and the one blank after it; the value starts behind them whatever stands
// there.
constexpr std::size_t kCategoryValueOffset = 12;

std::string_view from(const std::string& line, std::size_t column) {
    return std::string_view(line).substr(std::min(column, line.size()));
}

bool allBlank(const std::string& line, std::size_t columns) {
    return line.size() >= columns && line.find_first_not_of(' ') >= columns;
}

// "Kategorien:" and "Menge:" count only in the header: further down they are words of the
// text.
bool handleFieldLine(RecipeImport& import, TextRecipeState& state, const std::string& line) {
    RecipeHeader& header = import.header();
    std::string_view value;
    if (valueAfter(line, "  Titel: ", value)) {
        if (!value.empty()) {
            import.clearText();
            setFieldText(header.title, value);
            state.headerDone = false;
        }
        return true;
    }
    if (handleColonField(import, line))
        return true;
    if (state.headerDone)
        return false;
    const std::size_t categories = line.find("Kategorien:");
    if (categories != std::string::npos) {
        takeCategoryList(import, from(line, categories + kCategoryValueOffset));
        return true;
    }
    if (valueAfter(line, "  Menge: ", value)) {
        if (!value.empty())
            setFieldText(header.servings, value);
        return true;
    }
    return false;
}

// Lines of equals signs: recipe header, end of the recipe or section heading.
bool handleRuleLine(RecipeImport& import, TextRecipeState& state, std::string& line) {
    toUpperInPlace(line);
    const bool header = line.find(kRezKonvSampleWord) != std::string::npos;
    if (header)
        startTextRecipe(import, state);
    if (line.size() < 10)
        return state.inRecipe ? finishTextRecipe(import, state) : true;
    if (state.inRecipe) {
        for (char& c : line) {
            if (c == '=')
                c = '-';
        }
        if (!header)
            takeSectionHeading(import, state, std::string_view(line).substr(0, kSectionLength));
    }
    return true;
}

// Where the ingredient text begins. Current files put it in column 19, older ones one
// column earlier; a text that reaches into column 18 shows which.
std::size_t textColumn(const std::string& line) {
    return line.size() > 18 && line[18] != ' ' && line[17] == ' ' ? 18 : 19;
}

void takeIngredientLine(RecipeImport& import, TextRecipeState& state, std::string& line) {
    IngredientLine& row = import.row();
    if (allBlank(line, 18)) {
        // From the first letter on, wherever the writer put it.
        takeRowText(import, state,
                    from(line, std::max<std::size_t>(18, line.find_first_not_of(' '))));
        return;
    }
    if (allBlank(line, 11)) {
        takeRowText(import, state, from(line, 11));
        return;
    }
    // Decimal commas in the quantity columns.
    for (std::size_t i = 0; i < 8; ++i) {
        if (line[i] == ',')
            line[i] = '.';
    }
    const double quantity = parseQuantityField(import.db().platform.ui, line);
    const std::string_view unitColumn = from(line, 8).substr(0, 10);
    const UnitTable& units = import.context().units;
    const int unit = findRezKonvUnit(units, unitColumn);
    if (quantity == 0 && unit < 0) {
        // No amount and no unit: a line of text (a source, a note) kept whole.
        takeRowText(import, state, from(line, line.find_first_not_of(' ')));
        return;
    }
    row.exchangeQuantity = row.quantity = quantity;
    std::string text;
    if (unit >= 0) {
        std::memset(row.unitCode, 0, sizeof row.unitCode);
        std::memcpy(row.unitCode, units.rows[unit].code, 2);
        std::memcpy(row.unit, units.rows[unit].name, sizeof row.unit);
    } else {
        // A unit the table does not know stays with the ingredient.
        setFieldText(row.unitCode, " ");
        setFieldText(row.unit, " ");
        for (char c : unitColumn) {
            if (c != ' ')
                text += c;
        }
        text += ' ';
    }
    text += from(line, textColumn(line));
    takeRowText(import, state, text);
}

bool handleLine(RecipeImport& import, TextRecipeState& state, std::string& line) {
    if (state.inRecipe && handleFieldLine(import, state, line))
        return true;
    if (startsWith(line, kRezKonvEquals))
        return handleRuleLine(import, state, line);
    if (!state.inRecipe)
        return true;
    if (line.size() > 13 && line[0] == ' ' && line[7] == ' ') {
        takeIngredientLine(import, state, line);
    } else {
        takePreparationLine(import, state, line);
    }
    return true;
}

}  // namespace

void importRezKonv(ImportContext& context) {
    runTextImport(context, handleLine);
}

}  // namespace topfland
