/*
 * Turns a recipe into tagged lines appended to one string. appendBsRecipe sets the order of the
 * fields, and writeBsTag decides from the tag's second character how a value is spread over lines:
 * whole, split at commas, or split at line ends. exportBs hands appendBsRecipe to the shared
 * export loop as the step for a single recipe.
 */
#include "core/exchange/bs_writer.h"

#include <algorithm>
#include <cstdio>

#include "core/exchange/bs_markers.h"
#include "core/common/fixed_text.h"
#include "core/exchange/export_loop.h"
#include "core/units/quantity_text.h"
#include "core/exchange/text_helpers.h"

namespace topfland {
namespace {

void tagLine(std::string& out, std::string_view tag, std::string_view value) {
    out += tag;
    out += value;
    out += "\r\n";
}

std::string rowValue(const IngredientLine& row) {
    std::string_view text = fieldText(row.text);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // A string_view need not end in a zero, which %s needs, so the text is copied into a string
    // first.
    std::string textCopy(text);
    char value[128];
    if (row.exchangeQuantity == 0)
        return textCopy;
    // Two blanks as the code mean no unit, and the amount is followed directly by the text.
    // Otherwise 2 with the code "EL" and the text "Butter" gives "2 EL Butter".
    if (row.unitCode[0] == ' ' && row.unitCode[1] == ' ') {
        std::snprintf(value, sizeof value, "%g %s", row.exchangeQuantity, textCopy.c_str());
    } else {
        const std::string code(fieldText(row.unitCode));
        std::snprintf(value, sizeof value, "%g %s %s", row.exchangeQuantity, code.c_str(),
                      textCopy.c_str());
    }
    return value;
}

}  // namespace

void writeBsTag(std::string& out, std::string_view tag, std::string_view value) {
    const char kind = tag.size() > 1 ? tag[1] : '\0';
    if (kind == 'T' || kind == 'R') {
        tagLine(out, tag, value);
        return;
    }
    if (kind == 'S') {
        // Blanks after the commas are dropped: "a, b" under the keyword tag gives "#ST a" and "#ST
        // b".
        forEachCommaPiece(value, [&](std::string_view piece) {
            while (!piece.empty() && piece.front() == ' ')
                piece.remove_prefix(1);
            tagLine(out, tag, piece);
            return true;
        });
        return;
    }
    // Empty lines are not written. The next line with text gets two extra blanks instead, which
    // the reader turns back into an empty line; several in a row leave one mark, and those at the
    // end leave none.
    bool previousEmpty = false;
    std::size_t start = 0;
    while (start < value.size()) {
        // A line ends at a carriage return, with a line feed after it skipped if there is one.
        std::size_t end = std::min(value.find('\r', start), value.size());
        const std::string_view textLine = value.substr(start, end - start);
        start = end + 1;
        if (start < value.size() && value[start] == '\n')
            ++start;
        if (textLine.empty()) {
            previousEmpty = true;
            continue;
        }
        out += tag;
        if (previousEmpty)
            out += "  ";
        out += textLine;
        out += "\r\n";
        previousEmpty = false;
    }
}

void appendBsRecipe(std::string& out, const RecipeHeader& header, const IngredientLine* rows,
                    const char* text) {
    writeBsTag(out, kBsTitleTag, fieldText(header.title));
    if (header.date[0] != 0)
        writeBsTag(out, kBsDateTag, fieldText(header.date));
    if (header.author[0] != 0)
        writeBsTag(out, kBsAuthorTag, fieldText(header.author));
    writeBsTag(out, kBsCategoryTag, fieldText(header.category));
    // The stored count is clamped before it is used as an index into rows.
    const int count = std::clamp(int{header.ingredientCount}, 0, kMaxIngredientRows);
    for (int i = 0; i < count; ++i) {
        const IngredientLine& row = rows[i];
        // The heading goes before its ingredient because the reader puts it on the row it fills
        // next.
        if (row.section[0] != 0)
            writeBsTag(out, kBsSectionTag, fieldText(row.section));
        if (row.text[0] != 0)
            writeBsTag(out, kBsIngredientTag, rowValue(row));
    }
    writeBsTag(out, kBsTextTag, text);
    if (header.keywords[0] != 0)
        writeBsTag(out, kBsKeywordTag, fieldText(header.keywords));
    // Servings are written when they start with a positive number, as "#ST P4" for 4.
    const int servings = leadingInteger(fieldText(header.servings));
    if (servings > 0)
        writeBsTag(out, std::string(kBsKeywordTag) + "P", std::to_string(servings));
}

bool exportBs(Database& db, const std::string& fileName) {
    return exportRecipes(db, true, fileName, -1, [](std::string& out, const RecipeCopy& recipe) {
        appendBsRecipe(out, recipe.header, recipe.rows.data(), recipe.text.data());
    });
}

}  // namespace topfland
