// A database in a temporary folder with everything an import or export needs: the unit
// table, settings, an import context and helpers to write files and look at the result.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/settings.h"
#include "core/exchange/import_context.h"
#include "core/units/unit_table.h"
#include "support/test_database.h"

namespace topfland::testing {

struct ImportFixture {
    ImportFixture();

    // Writes the file to import and points the context at it.
    void writeImportFile(std::string_view text);
    std::int32_t count() const { return base.db.lastEntry + 1; }
    // Reads the recipe with this title whole (rows in db.currentRows, text in recordBuffer);
    // an empty header and text when there is none.
    RecipeHeader readTitle(const char* title);
    std::string text() const { return base.text(); }
    const IngredientLine& row(int index) const { return base.db.currentRows[index]; }
    bool hasCategory(std::string_view name) const;
    // Stores a recipe with these rows and this preparation text; answers its position.
    std::int32_t add(RecipeHeader header, const std::vector<IngredientLine>& rows,
                     std::string_view text);
    bool hasKeyword(std::string_view name) const;

    TestDatabase base;
    FakeInteraction& ui = base.fake.ui;
    UnitTable units;
    Settings settings;
    ImportContext context{base.db, base.tables, units, settings};
};

// One ingredient row as the database holds it.
IngredientLine ingredient(double quantity, const char* code, const char* unit, const char* text,
                          const char* section = "");
// A header with title, category, keywords and servings.
RecipeHeader recipeHeader(const char* title, const char* category = "", const char* keywords = "",
                          const char* servings = "");

// The lines, each followed by CR LF.
std::string crlfLines(std::initializer_list<std::string_view> lines);
// Reads a whole file as text.
std::string readTextFile(const std::string& path);
// Splits text at CR LF; a final CR LF gives no empty last line.
std::vector<std::string> splitCrLf(std::string_view text);

}  // namespace topfland::testing
