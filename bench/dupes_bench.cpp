// The two phases of the duplicate scan on generated collections, all recipes marked: reading
// every record into its profile, beside the least any pass over the records must do (read
// and decompress each once), and finding the similar pairs among the profiles.
#include <benchmark/benchmark.h>

#include <lzo/lzo1x.h>

#include <map>
#include <memory>

#include "core/db/stored_record.h"
#include "core/db/title_index.h"
#include "core/dupes/duplicate_scan.h"
#include "core/dupes/similar_pairs.h"
#include "support/recipe_generator.h"
#include "support/test_database.h"

namespace topfland {
namespace {

// One generated database per size, built once and shared by the benchmarks.
testing::TestDatabase& generatedDatabase(int count) {
    static std::map<int, std::unique_ptr<testing::TestDatabase>> databases;
    auto& slot = databases[count];
    if (!slot) {
        slot = std::make_unique<testing::TestDatabase>();
        Database& db = slot->db;
        // The fixed starting number is the same for every size, so a collection does not depend on
        // which benchmark asks for it first.
        testing::RecipeGenerator generator(2026);
        db.turboMode = true;
        for (int k = 0; k < count; ++k)
            storeTestRecipe(db, generator.next());
        db.turboMode = false;
        writeIndex(db);
    }
    return *slot;
}

std::vector<ScanProfile> profilesOf(Database& db) {
    ScanProgress progress(db.platform.ui);
    loadIndex(db);
    std::vector<ScanProfile> profiles(static_cast<std::size_t>(db.lastEntry + 1));
    buildProfileTable(db, false, progress, profiles);
    return profiles;
}

// What the profile phase costs at least: every record read and decompressed, in index order.
void BM_BareReadDecompress(benchmark::State& state) {
    Database& db = generatedDatabase(static_cast<int>(state.range(0))).db;
    std::vector<unsigned char> block(kCompressedBufferSize);
    std::vector<unsigned char> record(kMaxRecordSize);
    for (auto _ : state) {
        auto data = openShared(db.platform.files, db.pathOf(kDataFileName), OpenMode::readOnly);
        for (std::int32_t r = 0; r <= db.lastEntry; ++r) {
            std::int32_t length = 0;
            data->seek(db.indexBlock[r].dataOffset);
            readInt32(*data, length);
            readExactly(*data, block.data(), static_cast<std::size_t>(length));
            lzo_uint size = kMaxRecordSize;
            lzo1x_decompress_safe(block.data(), static_cast<lzo_uint>(length), record.data(), &size,
                                  nullptr);
            benchmark::DoNotOptimize(record.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ProfilePhase(benchmark::State& state) {
    // Fetching the database before the loop keeps its generation out of the timing. Loading the
    // index and allocating the table happen inside profilesOf and are timed.
    Database& db = generatedDatabase(static_cast<int>(state.range(0))).db;
    for (auto _ : state)
        benchmark::DoNotOptimize(profilesOf(db));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PairPhase(benchmark::State& state) {
    Database& db = generatedDatabase(static_cast<int>(state.range(0))).db;
    const std::vector<ScanProfile> profiles = profilesOf(db);
    const Settings settings;
    long offers = 0;
    const CompareDialog countOffers = [&offers](CompareKind, RecipeParts, std::int32_t) {
        ++offers;
        return CompareResult::skip;
    };
    for (auto _ : state) {
        offers = 0;
        ScanProgress progress(db.platform.ui);
        offerSimilarPairs(db, settings, profiles, countOffers, progress);
    }
    state.counters["offers"] = static_cast<double>(offers);
}

// The profiles of generated recipes straight from the generator, without a database: the
// same profiles the profile phase reads, for sizes whose database would take long to build.
std::vector<ScanProfile> generatedProfiles(int count) {
    testing::RecipeGenerator generator(2026);
    std::vector<ScanProfile> profiles;
    profiles.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const testing::TestRecipe recipe = generator.next();
        profiles.push_back(
            scanProfile(computeLetterProfile(recipe.header, recipe.rows, {}, false)));
    }
    return profiles;
}

// The pair search alone, without reading the offered recipes from the database.
void BM_PairSearchInMemory(benchmark::State& state) {
    const std::vector<ScanProfile> profiles = generatedProfiles(static_cast<int>(state.range(0)));
    const std::vector<bool> marked(profiles.size(), true);
    struct CountOffers : PairVisitor {
        bool startFirst(std::int32_t, std::int32_t) override { return true; }
        CompareResult offer(std::int32_t, std::int32_t) override {
            ++offers;
            return CompareResult::skip;
        }
        long offers = 0;
    } visitor;
    for (auto _ : state) {
        visitor.offers = 0;
        visitSimilarPairs(profiles, marked, {2, 1.0f}, visitor);
    }
    state.counters["offers"] = static_cast<double>(visitor.offers);
}

BENCHMARK(BM_BareReadDecompress)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfilePhase)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PairPhase)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PairSearchInMemory)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace topfland
