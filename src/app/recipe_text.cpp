/*
 * Builds the recipe text in one pass over the rows, using CR LF line ends. Each pass of the loop
 * starts one output line and swallows the rows that continue it, then the preparation follows.
 */
#include "app/recipe_text.h"

#include "common/fixed_text.h"

namespace topfland {
namespace {

bool continuesLine(const IngredientLine& row) {
    return row.text[0] == '-' && row.quantity == 0 && row.section[0] == 0;
}

void appendRow(std::string& text, const IngredientLine& row, QuantityFormatter formatQuantity) {
    if (row.quantity == 0) {
        text += fieldText(row.text);
        return;
    }
    text += formatQuantity(row.quantity);
    text += ' ';
    // Two blanks mean no unit, and skipping them avoids a gap: "3 Eier".
    if (!(row.unit[0] == ' ' && row.unit[1] == ' ')) {
        text += fieldText(row.unit);
        text += ' ';
    }
    text += fieldText(row.text);
}

}  // namespace

std::string composeRecipeText(const IngredientLine* rows, int rowCount, const char* preparation,
                              QuantityFormatter formatQuantity) {
    std::string text;
    for (int i = 0; i < rowCount; ++i) {
        const IngredientLine& row = rows[i];
        if (row.section[0] != 0) {
            text += fieldText(row.section);
            text += "\r\n";
        }
        appendRow(text, row, formatQuantity);
        // Looks only ahead, so a "-" row in first place keeps its dash and starts a line.
        while (i + 1 < rowCount && continuesLine(rows[i + 1])) {
            ++i;
            // Drops the "-" and adds no blank: "Zucker" and "-, fein" give "Zucker, fein".
            text += fieldText(rows[i].text).substr(1);
        }
        text += "\r\n";
    }
    if (preparation && preparation[0] != 0) {
        text += "\r\n";
        text += preparation;
    }
    return text;
}

}  // namespace topfland
