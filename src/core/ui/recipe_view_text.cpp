/*
 * Builds the recipe text in one pass over the rows: each row is written by appendRowLine, the
 * continuation rows after it are joined on, and the instructions follow at the end.
 */
#include "core/ui/recipe_view_text.h"

#include "core/common/fixed_text.h"
#include "core/units/quantity_text.h"

namespace topfland {
namespace {

// A row that only carries on the text of the row before it.
bool isContinuation(const IngredientLine& row) {
    // The section test keeps a row that opens a section on its own line, even when headings are
    // left out.
    return row.quantity == 0 && row.text[0] == '-' && row.section[0] == 0;
}

void appendRowLine(std::string& out, const IngredientLine& row, const std::string* amount) {
    std::string_view text = fieldText(row.text);
    // Tested before amount, so a row without a quantity shows its text alone even when amounts are
    // given.
    if (row.quantity == 0) {
        out += text;
        return;
    }
    if (amount) {
        out += *amount;
        out += ' ';
        out += text;
        return;
    }
    out += formatQuantity(row.quantity);
    // A range reads "1-2 Essl. Margarine".
    std::string_view rangeTop;
    // text is both input and rest; that works because splitRangeTop takes its input by value and
    // leaves the outputs alone when it returns false. Quantity 1, unit "Essl." and text "-2
    // Margarine" give "1-2 Essl. Margarine".
    if (splitRangeTop(text, rangeTop, text)) {
        out += '-';
        out += rangeTop;
    }
    out += ' ';
    const std::string_view unit = fieldText(row.unit);
    // A unit field starting with two blanks counts as no unit.
    if (unit.substr(0, 2) != "  ") {
        out += unit;
        out += ' ';
    }
    out += text;
}

}  // namespace

std::string buildRecipeViewText(const IngredientLine* rows, int rowCount,
                                std::string_view instructions, bool withSections,
                                const std::vector<std::string>* amounts) {
    std::string out;
    for (int i = 0; i < rowCount; ++i) {
        const IngredientLine& row = rows[i];
        if (withSections && row.section[0] != 0) {
            out += fieldText(row.section);
            out += "\r\n";
        }
        // amounts is indexed by row without a check, so it needs at least rowCount elements,
        // continuation rows included.
        appendRowLine(out, row, amounts ? &(*amounts)[static_cast<std::size_t>(i)] : nullptr);
        while (i + 1 < rowCount && isContinuation(rows[i + 1])) {
            // Only the dash is dropped and no blank is added, so any space between the parts must
            // come from the rows themselves.
            out += fieldText(rows[++i].text).substr(1);
        }
        out += "\r\n";
    }
    if (!instructions.empty()) {
        out += "\r\n";
        out += instructions;
    }
    return out;
}

}  // namespace topfland
