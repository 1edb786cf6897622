// How the reorganisation scales with the number of recipes: the time per recipe should stay
// about the same from a thousand recipes to a hundred thousand.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "core/db/maintenance.h"
#include "core/db/title_index.h"
#include "support/maintenance_fixture.h"

namespace topfland {
namespace {

using testing::TestDatabase;

// Fills a database with recipes of ordinary size: eight rows, a paragraph of text,
// categories and keywords. Titles come in sorted order so that filling stays quick.
std::unique_ptr<TestDatabase> filledDatabase(int recipes) {
    auto t = std::make_unique<TestDatabase>();
    t->db.turboMode = true;
    loadIndex(t->db);
    const std::string text(300, 'x');
    for (int i = 0; i < recipes; ++i) {
        char title[32];
        std::snprintf(title, sizeof title, "Rezept %07d", i);
        testing::storeTestRecipe(*t, {.title = title,
                                      .category = "Suppe, Eintopf",
                                      .keywords = "schnell,Stichwort " + std::to_string(i % 7919),
                                      .cookbook = static_cast<std::uint16_t>(i % 100),
                                      .unitCodes = {"EL", "g", "ml", "ts", "pn", "l", "x", "g"},
                                      .text = text});
    }
    t->db.turboMode = false;
    writeIndex(t->db);
    return t;
}

void reorganizeRecipes(benchmark::State& state) {
    const int recipes = static_cast<int>(state.range(0));
    static std::map<int, std::unique_ptr<TestDatabase>> databases;
    auto& t = databases[recipes];
    if (!t)
        t = filledDatabase(recipes);
    for (auto _ : state) {
        t->fake.ui.ticks.clear();
        const ReorganizeResult result = reorganizeDatabase(t->db, t->tables);
        if (!result.replaced)
            state.SkipWithError("the reorganisation did not replace the files");
    }
    state.SetItemsProcessed(state.iterations() * recipes);
    state.counters["time_per_recipe"] = benchmark::Counter(
        static_cast<double>(state.iterations() * recipes),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

BENCHMARK(reorganizeRecipes)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace topfland
