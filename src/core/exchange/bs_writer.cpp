#include "core/exchange/bs_writer.h"

#include <algorithm>
#include <cstdio>

#include "core/exchange/bs_markers.h"
#include "core/common/fixed_text.h"
#include "core/exchange/amount_field.h"
#include "core/exchange/export_loop.h"
#include "core/units/quantity_text.h"
#include "core/exchange/text_helpers.h"

namespace topfland {
namespace {

// The longest line of text the reader takes whole, and the width longer ones are wrapped at
// (the first line of a wrapped text holds one character more).
constexpr std::size_t kLongestTextLine = 75;
constexpr int kTextWrapWidth = 73;
// Room for the longest exact decimal form of a double.
constexpr std::size_t kAmountWidth = 24;

void tagLine(std::string& out, std::string_view tag, std::string_view value) {
    out += tag;
    out += value;
    out += "\r\n";
}

std::string rowValue(const IngredientLine& row) {
    std::string_view text = fieldText(row.text);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const std::string textCopy(text);
    const std::string_view code = fieldText(row.unitCode);
    const bool hasUnit = !code.empty() && code.front() != ' ';
    if (row.exchangeQuantity == 0)
        return hasUnit ? std::string(code) + " " + textCopy : textCopy;
    // The amount as the reader takes it back exactly ("1 1/3", "1.33333", "337.5").
    const std::string amount = exactAmount(row.exchangeQuantity, kAmountWidth);
    if (row.unitCode[0] == ' ' && row.unitCode[1] == ' ')
        return amount + " " + textCopy;
    return amount + " " + std::string(code) + " " + textCopy;
}

}  // namespace

void writeBsTag(std::string& out, std::string_view tag, std::string_view value) {
    const char kind = tag.size() > 1 ? tag[1] : '\0';
    // A section heading is one line, commas and all.
    if (kind == 'T' || kind == 'R' || tag.starts_with("#SC")) {
        tagLine(out, tag, value);
        return;
    }
    if (kind == 'S') {
        forEachCommaPiece(value, [&](std::string_view piece) {
            while (!piece.empty() && piece.front() == ' ')
                piece.remove_prefix(1);
            tagLine(out, tag, piece);
            return true;
        });
        return;
    }
    bool previousEmpty = false;
    std::size_t start = 0;
    while (start < value.size()) {
        std::size_t end = std::min(value.find('\r', start), value.size());
        std::string_view textLine = value.substr(start, end - start);
        // Two blanks in front mark a paragraph: a line set in by two or more goes without
        // its set-in rather than gain an empty line before it.
        if (textLine.starts_with("  "))
            textLine.remove_prefix(std::min(textLine.find_first_not_of(' '), textLine.size()));
        start = end + 1;
        if (start < value.size() && value[start] == '\n')
            ++start;
        if (textLine.empty()) {
            previousEmpty = true;
            continue;
        }
        // The reader takes a line of up to 75 characters whole and cuts a longer one after
        // its second piece: a longer line goes in lines it takes whole.
        std::string pieces(textLine);
        if (pieces.size() > kLongestTextLine)
            wrapText(pieces, kTextWrapWidth);
        std::size_t at = 0;
        while (at <= pieces.size()) {
            const std::size_t lineEnd = std::min(pieces.find("\r\n", at), pieces.size());
            out += tag;
            if (previousEmpty)
                out += "  ";
            out.append(pieces, at, lineEnd - at);
            out += "\r\n";
            previousEmpty = false;
            at = lineEnd + 2;
        }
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
    const int count = std::clamp(int{header.ingredientCount}, 0, kMaxIngredientRows);
    for (int i = 0; i < count; ++i) {
        const IngredientLine& row = rows[i];
        if (row.section[0] != 0)
            writeBsTag(out, kBsSectionTag, fieldText(row.section));
        if (row.text[0] != 0)
            writeBsTag(out, kBsIngredientTag, rowValue(row));
    }
    writeBsTag(out, kBsTextTag, text);
    if (header.keywords[0] != 0)
        writeBsTag(out, kBsKeywordTag, fieldText(header.keywords));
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
