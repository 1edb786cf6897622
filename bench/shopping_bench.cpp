// The shopping list of 1,000 marked recipes beside what it cannot do without: reading the
// same 1,000 recipes. Making the list should add only a fraction to the reading; compare
// the two in the same run (BM_ShoppingList / BM_ReadMarkedRecipes).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/shopping/recipes_to_buy_for.h"
#include "support/recipe_generator.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::TestDatabase;

constexpr int kRecipes = 1000;

// The generated rows name their units; the codes are set from the unit table, as the
// importers do.
void setUnitCodes(const UnitTable& units, testing::TestRecipe& recipe) {
    for (IngredientLine& row : recipe.rows) {
        const int unit = findRezKonvUnit(units, fieldText(row.unit));
        setFieldText(row.unitCode, unit < 0 ? " " : fieldText(units.rows[unit].code));
    }
}

TestDatabase& database() {
    static std::unique_ptr<TestDatabase> t;
    if (!t) {
        t = std::make_unique<TestDatabase>();
        UnitTable units;
        buildUnitTable(units);
        t->db.turboMode = true;
        testing::RecipeGenerator generator(35);
        for (int i = 0; i < kRecipes; ++i) {
            testing::TestRecipe recipe = generator.next();
            setUnitCodes(units, recipe);
            testing::storeTestRecipe(t->db, recipe);
        }
        t->db.turboMode = false;
        writeIndex(t->db);
    }
    return *t;
}

void BM_ReadMarkedRecipes(benchmark::State& state) {
    TestDatabase& t = database();
    const std::vector<RecipeToBuyFor> recipes = markedRecipesToBuyFor(t.db);
    RecipeHeader header{};
    for (auto _ : state) {
        for (const RecipeToBuyFor& recipe : recipes)
            readRecipe(t.db, header, t.db.currentRows.data(), recipe.position,
                       ReadMode::wholeRecord);
        benchmark::DoNotOptimize(header);
    }
    state.counters["recipes"] = static_cast<double>(recipes.size());
}
BENCHMARK(BM_ReadMarkedRecipes)->Unit(benchmark::kMillisecond);

void BM_ShoppingList(benchmark::State& state) {
    TestDatabase& t = database();
    UnitTable units;
    buildUnitTable(units);
    const IngredientGroups groups;
    std::vector<RecipeToBuyFor> recipes = markedRecipesToBuyFor(t.db);
    for (RecipeToBuyFor& recipe : recipes)
        recipe.wanted = 6;
    std::size_t lines = 0;
    for (auto _ : state) {
        ShoppingList list(units, groups);
        addRecipesToList(t.db, recipes, list);
        const std::string text = shoppingListText(list.groups());
        lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ShoppingList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace topfland
