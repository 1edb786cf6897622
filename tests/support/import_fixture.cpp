/*
 * Gives import tests a throwaway database and lets them check what an import left in it. The
 * constructor builds the unit table and fixes the path that writeImportFile later fills; add
 * bypasses the import and stores a recipe directly. readTitle and add both work in the buffers of
 * base.db, so row() and text() show only what the latest of these calls left there and must be
 * looked at before the next one.
 */
#include "support/import_fixture.h"

#include <algorithm>

#include "core/common/fixed_text.h"
#include "core/db/name_tables.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"

namespace topfland::testing {

ImportFixture::ImportFixture() {
    buildUnitTable(units);
    context.importFileName = base.folder.file("IMPORT.TXT");
}

void ImportFixture::writeImportFile(std::string_view text) {
    writeWholeFile(context.importFileName, text);
}

RecipeHeader ImportFixture::readTitle(const char* title) {
    RecipeHeader wanted{};
    setFieldText(wanted.title, title);
    std::int32_t position = 0;
    if (!findTitle(base.db, wanted, position)) {
        // Cuts the text of an earlier read to nothing, so that text() does not show another
        // recipe's preparation. The rows in currentRows are not cleared.
        base.db.recordBuffer[0] = 0;
        return {};
    }
    return base.read(position);
}

std::int32_t ImportFixture::add(RecipeHeader header, const std::vector<IngredientLine>& rows,
                                std::string_view text) {
    Database& db = base.db;
    // Blanks every row first, or rows of a longer recipe stored or read before would remain behind
    // the new ones. The new rows must fit into currentRows.
    std::fill(db.currentRows.begin(), db.currentRows.end(), IngredientLine{});
    std::copy(rows.begin(), rows.end(), db.currentRows.begin());
    header.ingredientCount = static_cast<std::int32_t>(rows.size());
    // The zero fill also ends the text, so it must be shorter than kMaxRecordSize.
    std::vector<char> buffer(kMaxRecordSize, 0);
    std::copy(text.begin(), text.end(), buffer.begin());
    db.currentEntry = IndexEntry{};
    std::int32_t position = 0;
    storeRecipe(db, {header, db.currentRows.data(), buffer.data()}, position, true,
                db.currentEntry.cookbook);
    return position;
}

IngredientLine ingredient(double quantity, const char* code, const char* unit, const char* text,
                          const char* section) {
    IngredientLine row{};
    row.quantity = row.exchangeQuantity = quantity;
    setFieldText(row.unitCode, code);
    setFieldText(row.unit, unit);
    setFieldText(row.text, text);
    setFieldText(row.section, section);
    return row;
}

RecipeHeader recipeHeader(const char* title, const char* category, const char* keywords,
                          const char* servings) {
    RecipeHeader header{};
    setFieldText(header.title, title);
    setFieldText(header.category, category);
    setFieldText(header.keywords, keywords);
    setFieldText(header.servings, servings);
    return header;
}

namespace {

bool tableHas(const std::vector<NameSlot>& table, std::int32_t last, std::string_view name) {
    // last is the index of the last used slot, not a count: 0 means one name, -1 an empty table.
    for (std::int32_t i = 0; i <= last; ++i) {
        if (slotName(table[i]) == name)
            return true;
    }
    return false;
}

}  // namespace

bool ImportFixture::hasCategory(std::string_view name) const {
    return tableHas(base.tables.categoryTable, base.tables.lastCategory, name);
}

bool ImportFixture::hasKeyword(std::string_view name) const {
    return tableHas(base.tables.keywordTable, base.tables.lastKeyword, name);
}

std::string crlfLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string readTextFile(const std::string& path) {
    const std::vector<unsigned char> bytes = readWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> splitCrLf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        // Steps over the CR LF. For "a\r\n" start becomes 3, the size, and the loop ends after one
        // line; without a final CR LF it lands beyond the size and ends as well. An empty line in
        // the middle is kept.
        start = end + 2;
    }
    return lines;
}

}  // namespace topfland::testing
