/*
 * Stores recipes for maintenance tests through storeRecipe and reads the whole database back as
 * comparable snapshots. Both store functions let prepare fill the shared buffers of the database
 * (rows and picture path) and a text buffer of their own, then hand these to storeRecipe and abort
 * the test process if it fails. allRecipes loads the index again and copies each record out of the
 * same shared buffers.
 */
#include "support/maintenance_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"

namespace topfland::testing {
namespace {

RecipeHeader prepare(TestDatabase& t, const RecipeFields& fields, std::vector<char>& buffer) {
    RecipeHeader header{};
    setFieldText(header.title, fields.title);
    setFieldText(header.category, fields.category);
    setFieldText(header.keywords, fields.keywords);
    header.ingredientCount = static_cast<std::int32_t>(fields.unitCodes.size());
    for (std::size_t i = 0; i < fields.unitCodes.size(); ++i) {
        IngredientLine& row = t.db.currentRows[i];
        row = IngredientLine{};
        row.quantity = row.exchangeQuantity = 1.5;
        // Copied as raw bytes: a longer code is cut to the field, one of exactly its size gets no
        // closing zero, and a shorter one is padded by the zeros of the cleared row.
        std::memcpy(row.unitCode, fields.unitCodes[i].data(),
                    std::min<std::size_t>(fields.unitCodes[i].size(), sizeof row.unitCode));
        setFieldText(row.unit, "alt");
        setFieldText(row.text, "Zutat " + std::to_string(i + 1));
    }
    // Clears the whole buffer so that the text ends in a zero; the text must be shorter than
    // kMaxRecordSize.
    buffer.assign(kMaxRecordSize, 0);
    std::memcpy(buffer.data(), fields.text.data(), fields.text.size());
    // Without this a short path would keep the tail of a longer one used before.
    t.db.currentPicturePath.fill(0);
    std::memcpy(t.db.currentPicturePath.data(), fields.picture.data(), fields.picture.size());
    return header;
}

}  // namespace

std::int32_t storeTestRecipe(TestDatabase& t, const RecipeFields& fields) {
    std::vector<char> buffer;
    const RecipeHeader header = prepare(t, fields, buffer);
    t.db.currentEntry = IndexEntry{};
    t.db.currentEntry.cookbook = fields.cookbook;
    std::int32_t position = 0;
    if (!storeRecipe(t.db, {header, t.db.currentRows.data(), buffer.data()}, position, true,
                     t.db.currentEntry.cookbook))
        std::abort();
    return position;
}

std::int32_t replaceTestRecipe(TestDatabase& t, std::int32_t position, const RecipeFields& fields) {
    std::vector<char> buffer;
    const RecipeHeader header = prepare(t, fields, buffer);
    // false stores over the record at position instead of adding one. The cookbook is the one in
    // currentEntry as earlier calls left it; fields.cookbook plays no part here.
    if (!storeRecipe(t.db, {header, t.db.currentRows.data(), buffer.data()}, position, false,
                     t.db.currentEntry.cookbook))
        std::abort();
    return position;
}

void PrintTo(const RecipeSnapshot& recipe, std::ostream* out) {
    *out << recipe.key << " (" << recipe.cookbook << ", " << recipe.flags << ")";
}

std::vector<RecipeSnapshot> allRecipes(TestDatabase& t) {
    std::vector<RecipeSnapshot> recipes;
    if (!loadIndex(t.db))
        return recipes;
    for (std::int32_t i = 0; i <= t.db.lastEntry; ++i) {
        RecipeHeader header{};
        readRecipe(t.db, header, t.db.currentRows.data(), i, ReadMode::wholeRecord);
        // Copies everything at once, because the next round reads into the same buffers. Text and
        // picture path are taken up to their first zero.
        recipes.push_back({std::string(fieldText(t.db.currentEntry.titleKey)),
                           t.db.currentEntry.cookbook, t.db.currentEntry.flags,
                           std::string(fieldText(header.title)), t.db.recordBuffer.data(),
                           t.db.currentPicturePath.data()});
    }
    t.db.turboMode = false;
    return recipes;
}

}  // namespace topfland::testing
