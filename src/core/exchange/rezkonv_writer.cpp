#include "core/exchange/rezkonv_writer.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/exchange/rezkonv_markers.h"
#include "core/common/fixed_text.h"
#include "core/exchange/amount_field.h"
#include "core/exchange/export_loop.h"
#include "core/exchange/rezkonv_reader.h"
#include "core/exchange/line_reader.h"
#include "core/exchange/text_helpers.h"
#include "core/exchange/text_import.h"
#include "core/units/quantity_text.h"

namespace topfland {
namespace {

constexpr std::size_t kUnitColumns = 10;
constexpr int kPreparationWidth = 75;
constexpr std::string_view kCategoryMarker = "Kategorien: ";

void line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

// The quantity as the reader's columns 0-6 want it: right-aligned, with a decimal comma,
// and column 0 blank (the reader takes a line with a blank there for a row). An amount that
// six columns cannot give back exactly takes all seven, which the reader takes with a
// unit it knows; else the nearest that six columns hold. A range's upper end moves from
// the front of text into the columns where it fits.
std::string quantityColumns(double quantity, std::string_view& text, bool knownUnit) {
    if (quantity == 0)
        return std::string(7, ' ');
    std::string_view top;
    std::string_view rest;
    if (splitRangeTop(text, top, rest)) {
        const std::string field = exactAmountField(quantity, top, 6, ',');
        if (!field.empty()) {
            text = rest;
            return " " + field;
        }
    }
    const std::string field = exactAmountField(quantity, {}, 6, ',');
    if (!field.empty())
        return " " + field;
    std::string wide = exactAmountField(quantity, {}, 7, ',');
    if (knownUnit && !wide.empty())
        return wide;
    return " " + nearestAmountField(quantity, 6, ',');
}

// The unit name the reader finds again in its ten columns: the row's own name when the
// table knows it, else the first name of the row's code that fits. Empty for none.
std::string unitName(const UnitTable& units, const IngredientLine& row) {
    const std::string_view name = fieldText(row.unit);
    if (!name.empty() && name != " " && name.size() <= kUnitColumns &&
        findRezKonvUnit(units, name) >= 0)
        return std::string(name);
    const std::string_view code = fieldText(row.unitCode);
    for (int i = 1; i < units.count; ++i) {
        const std::string_view candidate = fieldText(units.rows[i].name);
        if (fieldText(units.rows[i].code) == code && candidate.size() <= kUnitColumns)
            return std::string(candidate);
    }
    return {};
}

void appendRow(std::string& out, const UnitTable& units, const IngredientLine& row) {
    const std::string unit = unitName(units, row);
    std::string text(fieldText(row.text));
    // A unit with no name that fits the columns ("fluid ounce") goes in front of the text
    // rather than be cut.
    if (unit.empty() && fieldText(row.unit).size() > kUnitColumns)
        text = std::string(fieldText(row.unit)) + " " + text;
    if (row.quantity == 0 && unit.empty()) {
        line(out, std::string(19, ' ') + text);
        return;
    }
    std::string_view rowText = text;
    const std::string amount = quantityColumns(row.quantity, rowText, !unit.empty());
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "%s %-10s %s", amount.c_str(), unit.c_str(),
                  std::string(rowText).c_str());
    line(out, buffer);
}

// "-----Teig-----" as stored becomes "=====Teig=====", which the reader takes for a heading.
std::string sectionLine(std::string_view section) {
    std::string heading(section);
    std::replace(heading.begin(), heading.end(), '-', '=');
    if (!heading.starts_with(kRezKonvEquals))
        heading = std::string(kRezKonvEquals) + heading + std::string(kRezKonvEquals);
    return heading;
}

// Calls visit for every line of text, the line ends taken off.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        visit(text.substr(start, end - start));
        start = end + 2;
    }
}

// The preparation text in lines the reader does not wrap again: each line wrapped as the
// reader wraps every line it reads (which also keeps it within the 101 characters it reads
// a line), each piece set in where the reader would misread it.
void appendPreparation(std::string& out, const UnitTable& units, std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    if (text.empty())
        return;
    const auto takenAsText = [&units](const std::string& written) {
        return rezKonvReadsAsText(units, written);
    };
    forEachLine(text, [&](std::string_view textLine) {
        std::string wrapped(textLine);
        wrapText(wrapped, kPreparationWidth);
        forEachLine(wrapped, [&](std::string_view piece) {
            line(out, textLineForReader(piece, takenAsText));
        });
    });
}

}  // namespace

void appendRezKonvBlock(std::string& out, const UnitTable& units, const RecipeHeader& header,
                        const IngredientLine* rows, const char* text) {
    line(out, kRezKonvHeaderLine);
    line(out, "");
    line(out, "  Titel: " + std::string(fieldText(header.title)));
    // A line longer than the reader takes would go on as a line of its own.
    for (const std::string& names :
         categoryLines(fieldText(header.category), fieldText(header.keywords),
                       kMaxLineLength - kCategoryMarker.size()))
        line(out, std::string(kCategoryMarker) + names);
    line(out, "  Menge: " + std::string(fieldText(header.servings)));
    line(out, "");
    const int count = std::clamp(int{header.ingredientCount}, 0, kMaxIngredientRows);
    for (int i = 0; i < count; ++i) {
        if (rows[i].section[0] != 0)
            line(out, sectionLine(fieldText(rows[i].section)));
        appendRow(out, units, rows[i]);
    }
    line(out, "");
    appendPreparation(out, units, text);
    line(out, "");
    if (header.author[0] != 0)
        line(out, ":Erfasser       : " + std::string(fieldText(header.author)));
    if (header.date[0] != 0)
        line(out, ":Datum          : " + std::string(fieldText(header.date)));
    if (header.rating != 0)
        line(out, ":Note           : " + std::to_string(header.rating));
    line(out, kRezKonvEquals);
    line(out, "");
}

bool exportRezKonvText(Database& db, const UnitTable& units, bool showProgress,
                       const std::string& fileName, std::int32_t which) {
    return exportRecipes(
        db, showProgress, fileName, which, [&units](std::string& out, const RecipeCopy& recipe) {
            appendRezKonvBlock(out, units, recipe.header, recipe.rows.data(), recipe.text.data());
        });
}

}  // namespace topfland
