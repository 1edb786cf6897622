/*
 * Opens a database for tests and fills it through the same db.currentRows buffer that reads use,
 * aborting the process when opening, storing or reading fails, so callers get no error result.
 */
#include "support/test_database.h"

#include <cstdlib>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/open_database.h"
#include "core/db/record_store.h"

namespace topfland::testing {

TestDatabase::TestDatabase() {
    if (!openDatabase(db, tables).ok)
        std::abort();
}

std::int32_t TestDatabase::add(const std::string& title, int rows, const std::string& text,
                               std::uint16_t cookbook) {
    RecipeHeader header{};
    setFieldText(header.title, title);
    header.ingredientCount = rows;
    for (int i = 0; i < rows; ++i) {
        IngredientLine& row = db.currentRows[i];
        row = IngredientLine{};
        // Both quantities get the 1-based row number: rows = 2 gives 1 and 2, with texts "row 1"
        // and "row 2".
        row.quantity = row.exchangeQuantity = i + 1;
        setFieldText(row.text, "row " + std::to_string(i + 1));
    }
    std::vector<char> buffer(kMaxRecordSize);
    // The cast gives setFieldText an array type, whose size a plain pointer would lose.
    setFieldText(reinterpret_cast<char(&)[kMaxRecordSize]>(*buffer.data()), text);
    db.currentEntry = IndexEntry{};
    std::int32_t position = 0;
    if (!storeRecipe(db, {header, db.currentRows.data(), buffer.data()}, position, true, cookbook))
        std::abort();
    return position;
}

RecipeHeader TestDatabase::read(std::int32_t position) {
    RecipeHeader header{};
    if (!readRecipe(db, header, db.currentRows.data(), position, ReadMode::wholeRecord)) {
        std::abort();
    }
    return header;
}

// Takes the key from the index block, leaving db.currentRows untouched.
std::string TestDatabase::keyAt(std::int32_t position) const {
    return std::string(fieldText(db.indexBlock[position].titleKey));
}

}  // namespace topfland::testing
