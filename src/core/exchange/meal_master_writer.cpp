/*
 * Builds Meal-Master text by appending one recipe block to a string. appendMealMasterBlock fixes
 * the order of title, categories, servings, rows, preparation and closing fields, and both entry
 * points end in it: the export passes it to the export loop, the clipboard copy calls it once for
 * the shown recipe. The form handed down decides what is cut, wrapped or kept whole. No state is
 * kept between blocks.
 */
#include "core/exchange/meal_master_writer.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "core/exchange/meal_master_markers.h"
#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/exchange/export_loop.h"
#include "core/exchange/line_reader.h"
#include "core/units/quantity_text.h"
#include "core/exchange/text_helpers.h"
#include "core/exchange/text_import.h"

namespace topfland {
namespace {

constexpr std::size_t kTitleLength = 60;
constexpr std::size_t kCategoryListLength = 62;
constexpr int kMoreNames = 4;
constexpr std::size_t kRowTextWidth = 27;
constexpr std::size_t kWrapRestLength = 26;
constexpr std::string_view kCategoryMarker = "Categories: ";

void line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

// At most five names: the category first, then keywords, each after ", ".
std::string categoryList(const RecipeHeader& header, MealMasterForm form) {
    std::string joined(fieldText(header.category));
    if (!joined.empty())
        joined += form == MealMasterForm::clipboard ? ", " : ",";
    joined += fieldText(header.keywords);
    // The cut comes before the split, so a name lying across the limit is written shortened. The
    // min keeps a short list from being padded with zero characters.
    joined.resize(std::min(joined.size(), kCategoryListLength));
    std::string list;
    int pieces = 0;
    forEachCommaPiece(joined, [&](std::string_view piece) {
        // A piece that still has its leading blank gets the comma alone, so the blank is not
        // doubled.
        if (pieces > 0)
            list += piece.front() == ' ' ? "," : ", ";
        list += piece;
        // Counts the name just added: after the fourth, 4 <= 4 asks for another; after the fifth,
        // 5 <= 4 ends the walk.
        return ++pieces <= kMoreNames;
    });
    return list;
}

void appendRow(std::string& out, const IngredientLine& row, MealMasterForm form) {
    std::string_view text = fieldText(row.text);
    std::string_view rest;
    if (text.size() > kRowTextWidth && form != MealMasterForm::complete) {
        // Looks backwards from index 26 for a blank or comma; index 0 does not count, as it would
        // leave the row empty. With a blank at index 20 the row keeps 20 characters and the rest
        // starts at 21, the blank itself being dropped.
        std::size_t at = kRowTextWidth - 1;
        while (at >= 1 && text[at] != ' ' && text[at] != ',')
            --at;
        if (at >= 1) {
            // Taken before the index moves past a comma, so the rest starts behind the separator
            // in both cases.
            rest = text.substr(at + 1);
            // A comma stays with the words before it.
            if (text[at] == ',')
                ++at;
        } else {
            // No place to break: the word goes on in the wrap line rather than being cut.
            at = kRowTextWidth;
            rest = text.substr(at);
        }
        text = text.substr(0, at);
    }
    const std::string_view code = fieldText(row.unitCode).substr(0, 2);
    char buffer[160];
    if (row.exchangeQuantity == 0) {
        // Eight blanks, two places for the unit and one blank put the text behind 11 characters,
        // the same indent the wrap lines and continuation rows use. The precision is passed along
        // because a string_view need not end in a zero byte.
        std::snprintf(buffer, sizeof buffer, "        %-2.*s %s", static_cast<int>(code.size()),
                      code.data(), std::string(text).c_str());
    } else {
        std::snprintf(buffer, sizeof buffer, "%s %-2.*s %s",
                      formatQuantityFixed(row.exchangeQuantity).c_str(),
                      static_cast<int>(code.size()), code.data(), std::string(text).c_str());
    }
    line(out, buffer);
    // The whole rest, in as many wrap lines as it needs: a row loses no letter on the way out.
    std::size_t at = 0;
    while (at < rest.size()) {
        std::size_t take = std::min(kWrapRestLength, rest.size() - at);
        std::size_t next = at + take;
        if (next < rest.size()) {
            // Breaks at the last blank within the 26 characters, or in mid-word if there is none.
            // A blank at position 0 is passed over, as it would give an empty wrap line. With 40
            // characters left and the last blank at 20, this line takes 20 and the next starts at
            // 21.
            const std::size_t blank = rest.substr(at, take).find_last_of(' ');
            if (blank != std::string_view::npos && blank > 0) {
                take = blank;
                next = at + blank + 1;
            }
        }
        line(out, "           - " + std::string(rest.substr(at, take)));
        at = next;
    }
}

// A heading is read back only with "-----" in it; one without gets dashes around it, as
// the headings of the format look.
std::string sectionLine(std::string_view section) {
    std::string line(kMealMasterBlockMark);
    if (section.find(kMealMasterDashes) != std::string_view::npos) {
        line += section;
        return line;
    }
    // Fills up to about 64 characters: a heading of 10 gets (64 - 10) / 2 = 27 dashes on both
    // sides. From 54 characters on it is a fixed 5, which also keeps the unsigned subtraction from
    // wrapping round. What follows the mark is cut at 75.
    const std::string dashes(section.size() < 54 ? (64 - section.size()) / 2 : 5, '-');
    line += (dashes + std::string(section) + dashes).substr(0, 75);
    return line;
}

// Preparation text lines that the reader would take for a marker ("MMMMM...", "-----...")
// or a field (":Erfasser       : ...") are set in by one blank, which the reader takes off
// again.
void appendPreparation(std::string& out, std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        // The line end stays part of the piece, so it is copied along and a last line without one
        // gets none here.
        std::size_t end = text.find("\r\n", start);
        end = end == std::string_view::npos ? text.size() : end + 2;
        const std::string_view textLine = text.substr(start, end - start);
        if (textLine.starts_with(kMealMasterBlockMark) || textLine.starts_with(kMealMasterDashes) ||
            startsWithColonField(textLine))
            out += ' ';
        out += textLine;
        start = end;
    }
}

// A row that carries on the text of the row before it: it starts with a dash and has neither an
// amount nor a section heading of its own.
bool continuesRow(const IngredientLine& row) {
    return row.text[0] == '-' && row.quantity == 0 && row.section[0] == 0;
}

}  // namespace

// rows must hold as many entries as header.ingredientCount says, up to kMaxIngredientRows, and
// text must end in a zero byte. A negative count writes no rows.
void appendMealMasterBlock(std::string& out, const RecipeHeader& header, const IngredientLine* rows,
                           const char* text, MealMasterForm form) {
    line(out, kMealMasterHeaderLine);
    line(out, "");
    const bool complete = form == MealMasterForm::complete;
    const std::string_view title = fieldText(header.title);
    line(out, "     Title: " + std::string(complete ? title : title.substr(0, kTitleLength)));
    if (complete) {
        for (const std::string& names :
             categoryLines(fieldText(header.category), fieldText(header.keywords),
                           kMaxLineLength - kCategoryMarker.size()))
            line(out, std::string(kCategoryMarker) + names);
    } else {
        line(out, std::string(kCategoryMarker) + categoryList(header, form));
    }
    const std::string_view servings = fieldText(header.servings);
    // Outside the complete form, servings for which leadingInteger gives 0 are replaced by "1
    // Portion".
    line(out,
         "     Yield: " + (complete || leadingInteger(servings) != 0 ? std::string(servings)
                                                                     : std::string("1 Portion")));
    line(out, "");

    const int count = std::clamp(int{header.ingredientCount}, 0, kMaxIngredientRows);
    for (int i = 0; i < count; ++i) {
        const IngredientLine& row = rows[i];
        if (row.section[0] != 0)
            line(out, sectionLine(fieldText(row.section)));
        appendRow(out, row, form);
        // Moves the outer index along, so a continuation is not written a second time as a row. A
        // dash row at the very start has no row before it and goes through appendRow.
        while (i + 1 < count && continuesRow(rows[i + 1])) {
            ++i;
            line(out, "           " + std::string(fieldText(rows[i].text)));
        }
    }

    std::string preparation(text);
    if (!preparation.empty() || form == MealMasterForm::clipboard) {
        line(out, "");
        wrapText(preparation, form == MealMasterForm::clipboard ? 75 : 76);
        // Runs after the wrapping, so that lines which wrapping has made start with a marker are
        // set in as well.
        appendPreparation(out, preparation);
    }
    // Ends a last text line that has no line end of its own; otherwise it gives the empty line
    // before the fields.
    out += "\r\n";
    if (header.author[0] != 0)
        line(out, ":Erfasser       : " + std::string(fieldText(header.author)));
    if (header.date[0] != 0)
        line(out, ":Datum          : " + std::string(fieldText(header.date)));
    if (header.rating != 0)
        line(out, ":Note           : " + std::to_string(header.rating));
    line(out, kMealMasterBlockMark);
}

bool exportMealMaster(Database& db, bool showProgress, const std::string& fileName,
                      std::int32_t which, MealMasterForm form) {
    return exportRecipes(
        db, showProgress, fileName, which, [form](std::string& out, const RecipeCopy& recipe) {
            appendMealMasterBlock(out, recipe.header, recipe.rows.data(), recipe.text.data(), form);
        });
}

std::string copyMealMasterText(const Database& db) {
    std::string out;
    const std::size_t textLength = boundedLength(db.recordBuffer.data(), db.recordBuffer.size());
    // The copy supplies the closing zero byte that appendMealMasterBlock needs, even when the text
    // fills the whole record buffer.
    const std::string text(db.recordBuffer.data(), textLength);
    appendMealMasterBlock(out, db.currentHeader, db.currentRows.data(), text.c_str(),
                          MealMasterForm::clipboard);
    return out;
}

}  // namespace topfland
