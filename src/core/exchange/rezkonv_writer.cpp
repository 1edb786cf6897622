#include "core/exchange/rezkonv_writer.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/common/fixed_text.h"
#include "core/exchange/export_loop.h"
#include "core/units/quantity_text.h"

namespace topfland {
namespace {

constexpr std::size_t kUnitColumns = 10;

void line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

// The quantity as the reader's columns 0-6 want it: right-aligned, with a decimal comma.
std::string quantityColumns(double quantity) {
    std::string text = quantity == 0 ? std::string() : formatQuantity(quantity);
    std::replace(text.begin(), text.end(), '.', ',');
    if (text.size() < 7)
        text.insert(0, 7 - text.size(), ' ');
    return text.substr(0, 7);
}

// The unit name the reader finds again: the row's own name when the table knows it, else
// the first name of the row's code.
std::string unitName(const UnitTable& units, const IngredientLine& row) {
    const std::string_view name = fieldText(row.unit);
    if (!name.empty() && name != " " && findRezKonvUnit(units, name) >= 0)
        return std::string(name.substr(0, kUnitColumns));
    const int code = findUnitCode(units, fieldText(row.unitCode));
    if (code > 0)
        return std::string(fieldText(units.rows[code].name).substr(0, kUnitColumns));
    return {};
}

void appendRow(std::string& out, const UnitTable& units, const IngredientLine& row) {
    const std::string unit = unitName(units, row);
    std::string text(fieldText(row.text));
    if (row.quantity == 0 && unit.empty()) {
        line(out, std::string(19, ' ') + text);
        return;
    }
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "%s %-10s %s", quantityColumns(row.quantity).c_str(),
                  unit.c_str(), text.c_str());
    line(out, buffer);
}

// "-----Teig-----" as stored becomes "=====Teig=====", which the reader takes for a heading.
std::string sectionLine(std::string_view section) {
    std::string heading(section);
    std::replace(heading.begin(), heading.end(), '-', '=');
    if (!heading.starts_with("====="))
        heading = "=====" + heading + "=====";
    return heading;
}

}  // namespace

void appendRezKonvBlock(std::string& out, const UnitTable& units, const RecipeHeader& header,
                        const IngredientLine* rows, const char* text) {
    line(out, "========== REZKONV-Rezept ==========");
    line(out, "");
    line(out, "  Titel: " + std::string(fieldText(header.title)));
    std::string categories(fieldText(header.category));
    if (header.keywords[0] != 0)
        categories += ", " + std::string(fieldText(header.keywords));
    line(out, "Kategorien: " + categories);
    line(out, "  Menge: " + std::string(fieldText(header.servings)));
    line(out, "");
    const int count = std::clamp(int{header.ingredientCount}, 0, kMaxIngredientRows);
    for (int i = 0; i < count; ++i) {
        if (rows[i].section[0] != 0)
            line(out, sectionLine(fieldText(rows[i].section)));
        appendRow(out, units, rows[i]);
    }
    line(out, "");
    std::string preparation(text);
    while (!preparation.empty() && (preparation.back() == '\n' || preparation.back() == '\r'))
        preparation.pop_back();
    if (!preparation.empty())
        line(out, preparation);
    line(out, "");
    if (header.author[0] != 0)
        line(out, ":Erfasser       : " + std::string(fieldText(header.author)));
    if (header.date[0] != 0)
        line(out, ":Datum          : " + std::string(fieldText(header.date)));
    if (header.rating != 0)
        line(out, ":Note           : " + std::to_string(header.rating));
    line(out, "=====");
    line(out, "");
}

bool exportRezKonvText(Database& db, const UnitTable& units, bool showProgress,
                       const std::string& fileName, std::int32_t which) {
    return exportRecipes(
        db, showProgress, fileName, which,
        [&units](std::string& out, const RecipeHeader& header, const Database& db) {
            appendRezKonvBlock(out, units, header, db.currentRows.data(), db.recordBuffer.data());
        });
}

}  // namespace topfland
