// Speed of the record store and the title index on databases of growing size.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::TestDatabase;

// Multiplying by 7919 modulo 1000003 scatters the numbers, so recipes are not stored in title
// order: i = 1 gives 7919, i = 127 gives 1005713 - 1000003 = 5710. Both are primes, so titles stay
// distinct for i below 1000003, and BM_FindTitle can regenerate them from i alone.
std::string benchTitle(std::int64_t i) {
    return "Rezept " + std::to_string((i * 7919) % 1000003) + " mit Käse";
}

// Overwrites the database's shared currentRows, recordBuffer and currentEntry, so nothing a caller
// left there survives.
void storeOne(TestDatabase& t, const std::string& title) {
    RecipeHeader header{};
    setFieldText(header.title, title);
    setFieldText(header.category, "Suppen,Eintöpfe");
    header.ingredientCount = 12;
    for (int row = 0; row < 12; ++row) {
        t.db.currentRows[row].quantity = row + 0.5;
        setFieldText(t.db.currentRows[row].text, "Zutat Nummer " + std::to_string(row));
    }
    // The cast gives the raw buffer an array type with a known bound, as the header's text fields
    // have; the buffer must hold at least kMaxRecordSize bytes.
    setFieldText(reinterpret_cast<char(&)[kMaxRecordSize]>(*t.db.recordBuffer.data()),
                 "Alles in einen Topf geben und eine Stunde leise köcheln lassen. " + title);
    t.db.currentEntry = IndexEntry{};
    std::int32_t position = 0;
    storeRecipe(t.db, {header, t.db.currentRows.data(), t.db.recordBuffer.data()}, position, true,
                t.db.currentEntry.cookbook);
}

// One filled database per size, built in turbo mode and kept for all benchmarks.
TestDatabase& databaseOf(std::int64_t size) {
    static std::map<std::int64_t, std::unique_ptr<TestDatabase>> databases;
    auto& slot = databases[size];
    if (!slot) {
        slot = std::make_unique<TestDatabase>();
        slot->db.turboMode = true;
        for (std::int64_t i = 0; i < size; ++i)
            storeOne(*slot, benchTitle(i));
        // The index is written once after the whole fill, with turbo mode already off, the same
        // order BM_StoreRecipe uses.
        slot->db.turboMode = false;
        writeIndex(slot->db);
    }
    return *slot;
}

void BM_StoreRecipe(benchmark::State& state) {
    TestDatabase& t = databaseOf(state.range(0));
    t.db.turboMode = state.range(1) != 0;
    // Restarts at 0 whenever the library calls the function again, so the same titles recur in the
    // shared database.
    std::int64_t i = 0;
    for (auto _ : state)
        storeOne(t, "Neues Rezept " + std::to_string(i++));
    // Runs after the timed loop, so the turbo figures leave out the index write.
    if (t.db.turboMode) {
        t.db.turboMode = false;
        writeIndex(t.db);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreRecipe)
    ->ArgsProduct({{1000, 100000}, {0, 1}})
    ->ArgNames({"recipes", "turbo"})
    ->Unit(benchmark::kMicrosecond);

void BM_ReadRecipe(benchmark::State& state) {
    TestDatabase& t = databaseOf(state.range(0));
    t.db.turboMode = state.range(1) != 0;
    RecipeHeader header{};
    std::int32_t position = 0;
    for (auto _ : state) {
        readRecipe(t.db, header, t.db.currentRows.data(), position, ReadMode::wholeRecord);
        // Strides through the entries instead of reading neighbours, and the modulus keeps the
        // position within 0..lastEntry: with 1000 entries it goes 0, 919, 838.
        position = (position + 7919) % (t.db.lastEntry + 1);
    }
    // The database outlives this run, so the next benchmark must not inherit turbo mode.
    t.db.turboMode = false;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadRecipe)
    ->ArgsProduct({{1000, 100000}, {0, 1}})
    ->ArgNames({"recipes", "turbo"})
    ->Unit(benchmark::kMicrosecond);

void BM_FindTitle(benchmark::State& state) {
    TestDatabase& t = databaseOf(100000);
    t.db.turboMode = state.range(0) != 0;
    RecipeHeader header{};
    std::int64_t i = 0;
    for (auto _ : state) {
        // The modulus stays within the 100000 titles databaseOf stored, so each search is for an
        // existing title.
        setFieldText(header.title, benchTitle(i++ % 100000));
        std::int32_t position = 0;
        benchmark::DoNotOptimize(findTitle(t.db, header, position));
    }
    t.db.turboMode = false;
}
BENCHMARK(BM_FindTitle)->Arg(0)->Arg(1)->ArgName("turbo")->Unit(benchmark::kMicrosecond);

void BM_FindMarkedAcrossAllEntries(benchmark::State& state) {
    TestDatabase& t = databaseOf(100000);
    t.db.turboMode = state.range(0) != 0;
    for (std::int32_t p = 0; p < t.db.lastEntry; ++p)
        t.db.indexBlock[p].flags &= ~marked;
    for (auto _ : state) {
        // Set anew in each iteration, one before the first entry, so that each search starts from
        // the same place.
        std::int32_t position = -1;
        benchmark::DoNotOptimize(findMarked(t.db, position, Direction::forwards));
    }
    t.db.turboMode = false;
}
BENCHMARK(BM_FindMarkedAcrossAllEntries)->Arg(1)->ArgName("turbo")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace topfland
