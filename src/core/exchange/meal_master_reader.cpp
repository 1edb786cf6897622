#include "core/exchange/meal_master_reader.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/exchange/meal_master_markers.h"
#include "core/common/fixed_text.h"
#include "core/exchange/amount_field.h"
#include "core/units/quantity_text.h"
#include "core/exchange/text_import.h"

namespace topfland {
namespace {

constexpr std::size_t kSectionLength = 75;

char column(std::string_view line, std::size_t index) {
    return index < line.size() ? line[index] : '\0';
}

// Three characters from index on, NUL-padded past the end of the line.
const char* columns(std::string_view line, std::size_t index, char (&padded)[4]) {
    for (std::size_t i = 0; i < 3; ++i)
        padded[i] = column(line, index + i);
    padded[3] = 0;
    return padded;
}

constexpr std::size_t kQuantityColumns = 7;
constexpr std::size_t kUnitColumn = 8;
constexpr std::size_t kTextColumn = 11;
// Where the right-hand column of a two-column ingredient block begins: column 40, give or
// take one for writers that count differently.
constexpr std::size_t kRightColumns[] = {40, 41, 39};
// The most columns by which a whole ingredient block may stand to the right.
constexpr std::size_t kMostIndent = 4;

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The three columns from index on accepted as a unit field: a code of the table, or the
// format's own "t" and "T".
bool unitFieldAt(const UnitTable& units, std::string_view line, std::size_t index) {
    char padded[4];
    columns(line, index, padded);
    return isMealMasterUnitField(units, padded) || mealMasterSpoonCode(padded) != nullptr;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Columns 0-6 hold nothing but a quantity (digits, blanks, "/" and ".", a range's "-"
// between two digits).
bool quantityColumns(std::string_view line) {
    if (line.size() < kQuantityColumns)
        return false;
    for (std::size_t i = 0; i < kQuantityColumns; ++i) {
        const char c = line[i];
        const bool rangeDash = c == '-' && i > 0 && i + 1 < kQuantityColumns &&
                               isDigit(line[i - 1]) && isDigit(line[i + 1]);
        if (c != ' ' && c != '/' && c != '.' && !isDigit(c) && !rangeDash)
            return false;
    }
    return true;
}

// A line in the exact shape of a row: quantity columns, a blank, a unit field, text from
// column 11. With needsAmountOrUnit only a row with a quantity or a unit counts (a line of
// indented text proves nothing).
bool exactRow(const UnitTable& units, std::string_view line, bool needsAmountOrUnit) {
    if (line.size() <= kTextColumn || !quantityColumns(line) || line[7] != ' ' ||
        !unitFieldAt(units, line, kUnitColumn) || isBlank(line.substr(kTextColumn)))
        return false;
    return !needsAmountOrUnit || leadingNumber(line.substr(0, 7)) != 0 || line[8] != ' ' ||
           line[9] != ' ';
}

// A quantity, a blank, a word that is no unit code and the ingredient after it.
bool hasUnknownUnit(std::string_view line) {
    if (line.size() <= kUnitColumn + 1 || !quantityColumns(line) ||
        leadingNumber(line.substr(0, 7)) == 0 || line[7] != ' ' || line[8] == ' ')
        return false;
    const std::size_t wordEnd = line.find(' ', kUnitColumn);
    return wordEnd != std::string_view::npos &&
           line.find_first_not_of(' ', wordEnd) != std::string_view::npos;
}

// Before the first row or text line, or right after a row: where ingredients stand.
bool inIngredientBlock(const TextRecipeState& state) {
    return !state.headerDone || state.lastWasIngredient;
}

void handleCategories(RecipeImport& import, std::string_view value) {
    std::size_t blanks = 0;
    while (blanks < 3 && blanks < value.size() && value[blanks] == ' ')
        ++blanks;
    takeCategoryList(import, value.substr(blanks));
}

// Header fields; true when the line was one. "Categories:", "Yield:" and "Servings:" count
// only in the header: further down they are words of the text.
bool handleFieldLine(RecipeImport& import, TextRecipeState& state, const std::string& line) {
    // Every field marker holds a colon: most lines (rows, text) have none and are no field.
    if (line.find(':') == std::string::npos)
        return false;
    RecipeHeader& header = import.header();
    std::string_view value;
    // Some writers put "Title:" at the start of the line, without the blanks before it.
    const bool bareTitle =
        !state.headerDone && (startsWith(line, "Title: ") || startsWith(line, " Title: "));
    if (bareTitle)
        value = std::string_view(line).substr(line.find(':') + 2);
    if (bareTitle || valueAfter(line, "  Title: ", value)) {
        if (!value.empty()) {
            import.clearText();
            setFieldText(header.title, value);
            state.headerDone = false;
        }
        return true;
    }
    if (!state.headerDone && valueAfter(line, "Categories:", value)) {
        handleCategories(import, value);
        return true;
    }
    if (handleColonField(import, line))
        return true;
    if (state.headerDone)
        return false;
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

void flushRightColumn(RecipeImport& import, TextRecipeState& state);

// Lines that begin with "MMMMM" or "-----": recipe header, end marker or section heading.
bool handleMarkerLine(RecipeImport& import, TextRecipeState& state, std::string& line) {
    toUpperInPlace(line);
    const bool header = line.find(kMealMasterSampleWord) != std::string::npos;
    if (header)
        startTextRecipe(import, state);
    if (line.size() < 10) {
        if (!state.inRecipe)
            return true;
        flushRightColumn(import, state);
        return finishTextRecipe(import, state);
    }
    if (state.inRecipe && !header) {
        const std::size_t dashes = line.find(kMealMasterDashes);
        if (dashes != std::string::npos) {
            flushRightColumn(import, state);
            takeSectionHeading(import, state,
                               std::string_view(line).substr(dashes, kSectionLength));
        }
    }
    return true;
}

// A row from a line of the ingredient layout; false (nothing taken) for a line that holds
// nothing but text too long for a row, which stays text.
bool takeIngredientLine(RecipeImport& import, TextRecipeState& state, const std::string& line) {
    std::string_view text = std::string_view(line).substr(kTextColumn);
    // A right-hand column that begins a column late puts a continuation's dash in column 12.
    if (text.starts_with(" -") && isBlank(std::string_view(line).substr(0, kTextColumn)))
        text.remove_prefix(1);
    const AmountField amount = readAmountField(import.db().platform.ui, line);
    std::string continued;
    if (text.starts_with('-') && amount.quantity == 0) {
        // "-x", "--x", "- x" and "-- x" all continue the row before as "- x".
        text.remove_prefix(text.starts_with("--") ? 2 : 1);
        if (text.starts_with(' '))
            text.remove_prefix(1);
        continued = "- ";
        continued += text;
        text = continued;
    } else if (text.size() > kRowTextLength && line[8] == ' ' && line[9] == ' ' &&
               leadingNumber(line) == 0) {
        return false;
    }

    const ImportContext& context = import.context();
    Interaction& ui = import.db().platform.ui;
    IngredientLine& row = import.row();
    double quantity = amount.quantity;
    std::memset(row.unitCode, 0, sizeof row.unitCode);
    char padded[4];
    if (const char* spoon = mealMasterSpoonCode(columns(line, kUnitColumn, padded))) {
        std::memcpy(row.unitCode, spoon, 2);
    } else {
        row.unitCode[0] = line[8];
        row.unitCode[1] = line[9];
    }
    if (quantity != 0)
        convertImportedUnit(quantity, row.unitCode);
    row.exchangeQuantity = row.quantity = quantity;
    normalizeUnitCode(context.units, ui, import.header().title, row.unitCode, row.unit);
    takeRowText(import, state, textWithRangeTop(amount.rangeTop, text), " ");
    return true;
}

// A row whose unit column holds a code the table does not know ("2 pkg Yeast"): the
// quantity stays, the code stays in the text.
void takeUnknownUnitLine(RecipeImport& import, TextRecipeState& state, const std::string& line) {
    IngredientLine& row = import.row();
    const AmountField amount = readAmountField(import.db().platform.ui, line);
    row.exchangeQuantity = row.quantity = amount.quantity;
    setFieldText(row.unitCode, " ");
    setFieldText(row.unit, " ");
    const std::size_t start = line.find_first_not_of(' ', kUnitColumn);
    takeRowText(import, state,
                textWithRangeTop(amount.rangeTop,
                                 std::string_view(line).substr(std::min(start, line.size()))),
                " ");
}

// A whole ingredient block set in by a few columns is read as if it stood where it belongs:
// the first row with a quantity or unit shows the indentation, later lines follow it.
void undoIndent(const UnitTable& units, TextRecipeState& state, std::string& line, bool noRowYet) {
    if (state.indent > 0) {
        // The block's lines only: text further down keeps its own columns.
        if (state.blockEnded)
            return;
        const std::size_t indent = static_cast<std::size_t>(state.indent);
        if (line.size() > indent && isBlank(std::string_view(line).substr(0, indent)) &&
            (exactRow(units, std::string_view(line).substr(indent), false) ||
             hasUnknownUnit(std::string_view(line).substr(indent)))) {
            line.erase(0, indent);
        }
        return;
    }
    // A block may follow a line of text ("Ingredients:"), as long as no row came before.
    if (state.indent == 0 || !(inIngredientBlock(state) || noRowYet))
        return;
    if (exactRow(units, line, true)) {
        state.indent = 0;
        return;
    }
    if (exactRow(units, line, false))
        return;
    for (std::size_t indent = 1; indent <= kMostIndent && indent < line.size(); ++indent) {
        if (line[indent - 1] != ' ')
            return;
        if (exactRow(units, std::string_view(line).substr(indent), true)) {
            state.indent = static_cast<int>(indent);
            line.erase(0, indent);
            return;
        }
    }
}

// Two ingredients side by side: the left one stays in line, the right one waits until the
// block ends, since the format fills the left column first and then the right one.
// False when only the right column held something.
bool splitTwoColumns(const UnitTable& units, TextRecipeState& state, std::string& line) {
    for (const std::size_t right : kRightColumns) {
        if (line.size() <= right + kTextColumn || line[right - 1] != ' ')
            continue;
        const std::string_view rightPart = std::string_view(line).substr(right);
        if (!exactRow(units, rightPart, false))
            continue;
        const std::string_view leftPart =
            withoutTrailingBlanks(std::string_view(line).substr(0, right));
        const bool leftEmpty = leftPart.empty();
        if (!leftEmpty && !exactRow(units, leftPart, false))
            continue;
        state.rightColumn.emplace_back(withoutTrailingBlanks(rightPart));
        line.resize(leftPart.size());
        return !leftEmpty;
    }
    return true;
}

void handleIngredientOrText(RecipeImport& import, TextRecipeState& state, std::string& line);

// The right-hand column of a two-column block, once the block has ended.
void flushRightColumn(RecipeImport& import, TextRecipeState& state) {
    std::vector<std::string> waiting;
    waiting.swap(state.rightColumn);
    for (std::string& line : waiting)
        handleIngredientOrText(import, state, line);
}

// A quantity of 8 columns pushes the rest of the line one column to the right.
bool hasWideQuantity(const UnitTable& units, std::string_view line) {
    return column(line, 8) == ' ' && column(line, 11) == ' ' && leadingNumber(line) != 0 &&
           line.size() > 13 && unitFieldAt(units, line, 9);
}

void handleIngredientOrText(RecipeImport& import, TextRecipeState& state, std::string& line) {
    const UnitTable& units = import.context().units;
    if (hasWideQuantity(units, line))
        line.erase(0, 1);
    const std::size_t length = line.size();
    bool ingredientLayout =
        length > 12 && line[7] == ' ' && line[10] == ' ' &&
        ((line[0] == ' ' && length < 41 && leadingNumber(line) != 0) || startsWith(line, "      "));
    // A quantity that fills all seven columns ("0.00125") leaves no blank in front of it.
    if (!ingredientLayout && exactRow(units, line, true))
        ingredientLayout = true;
    if (ingredientLayout) {
        if (unitFieldAt(units, line, kUnitColumn)) {
            if (takeIngredientLine(import, state, line))
                return;
        } else if (inIngredientBlock(state)) {
            takeUnknownUnitLine(import, state, line);
            return;
        }
    } else if (inIngredientBlock(state) && hasUnknownUnit(line)) {
        takeUnknownUnitLine(import, state, line);
        return;
    }
    state.lastWasIngredient = false;
    if (import.rowCount() > 0 && !isBlank(line))
        state.blockEnded = true;
    takePreparationLine(import, state, line);
}

// "  :          soaked overnight": the ingredient above goes on, with a colon in the
// quantity columns. The text after it, or nothing.
std::optional<std::string_view> colonContinuation(std::string_view line) {
    const std::size_t colon = line.find_first_not_of(' ');
    if (colon == std::string_view::npos || colon >= kQuantityColumns || line[colon] != ':' ||
        colon + 1 >= line.size() || line[colon + 1] != ' ')
        return std::nullopt;
    const std::size_t text = line.find_first_not_of(' ', colon + 1);
    if (text == std::string_view::npos)
        return std::nullopt;
    return line.substr(text);
}

void takeContinuation(RecipeImport& import, TextRecipeState& state, std::string_view text) {
    IngredientLine& row = import.row();
    row.exchangeQuantity = row.quantity = 0;
    setFieldText(row.unitCode, " ");
    setFieldText(row.unit, " ");
    takeRowText(import, state, "- " + std::string(text), " ");
}

// Any other line inside a recipe: an ingredient row or preparation text.
void handleBodyLine(RecipeImport& import, TextRecipeState& state, std::string& line) {
    const UnitTable& units = import.context().units;
    if (state.lastWasIngredient) {
        if (const auto continued = colonContinuation(line)) {
            takeContinuation(import, state, *continued);
            return;
        }
    }
    if (!hasWideQuantity(units, line))
        undoIndent(units, state, line, import.rowCount() == 0);
    if (!splitTwoColumns(units, state, line))
        return;
    // A line that is no row of the block ends it: the right-hand column comes first.
    if (!state.rightColumn.empty() && !exactRow(units, line, false))
        flushRightColumn(import, state);
    handleIngredientOrText(import, state, line);
}

bool handleLine(RecipeImport& import, TextRecipeState& state, std::string& line) {
    if (state.inRecipe && handleFieldLine(import, state, line))
        return true;
    if (startsWith(line, kMealMasterBlockMark) || startsWith(line, kMealMasterDashes)) {
        return handleMarkerLine(import, state, line);
    }
    if (state.inRecipe)
        handleBodyLine(import, state, line);
    return true;
}

}  // namespace

bool mealMasterReadsAsText(const UnitTable& units, const std::string& line) {
    if (startsWith(line, kMealMasterBlockMark) || startsWith(line, kMealMasterDashes) ||
        startsWithColonField(line) || colonContinuation(line))
        return false;
    for (const std::string_view marker :
         {"  Title: ", "Categories:", "  Yield: ", ":Stichwort      : "}) {
        if (line.find(marker) != std::string::npos)
            return false;
    }
    if (startsWith(line, "Title: ") || startsWith(line, " Title: ") ||
        startsWith(line, "   Servings: "))
        return false;
    // The tests of handleBodyLine, in any state of the recipe.
    if (hasWideQuantity(units, line) || hasUnknownUnit(line) || exactRow(units, line, false))
        return false;
    for (std::size_t indent = 1; indent <= kMostIndent && indent < line.size(); ++indent) {
        if (line[indent - 1] != ' ')
            break;
        const std::string_view setIn = std::string_view(line).substr(indent);
        if (exactRow(units, setIn, false) || hasUnknownUnit(setIn))
            return false;
    }
    for (const std::size_t right : kRightColumns) {
        if (line.size() > right + kTextColumn &&
            exactRow(units, std::string_view(line).substr(right), false))
            return false;
    }
    const std::size_t length = line.size();
    return !(length > 12 && line[7] == ' ' && line[10] == ' ' &&
             ((line[0] == ' ' && length < 41 && leadingNumber(line) != 0) ||
              startsWith(line, "      ")));
}

void importMealMaster(ImportContext& context) {
    runTextImport(context, handleLine);
}

}  // namespace topfland
