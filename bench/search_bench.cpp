// The search over 100,000 generated recipes, beside the least any search over the records
// must do: read every record, decompress it and look for the word once. The all-fields
// search should stay within 1.5 times that bare loop; the title-only search, which reads
// only the index, within 20 ms; most of that goes to writing the index back, timed alone
// beside it.
#include <benchmark/benchmark.h>

#include <lzo/lzo1x.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/stored_record.h"
#include "core/db/title_index.h"
#include "core/search/search_run.h"
#include "support/recipe_generator.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::TestDatabase;

constexpr int kRecipes = 100000;
constexpr const char* kRareWord = "trüffel";   // in ten recipes
constexpr const char* kCommonWord = "zucker";  // in about a third of them

TestDatabase& database() {
    static std::unique_ptr<TestDatabase> t;
    if (!t) {
        t = std::make_unique<TestDatabase>();
        t->db.turboMode = true;
        testing::RecipeGenerator generator(2026);
        for (int i = 0; i < kRecipes; ++i) {
            testing::TestRecipe recipe = generator.next();
            if (i % (kRecipes / 10) == 0)
                recipe.preparation += "Mit Trüffelöl beträufeln.";
            testing::storeTestRecipe(t->db, recipe);
        }
        t->db.turboMode = false;
        writeIndex(t->db);
    }
    return *t;
}

// What every search over the records costs at least. memmem compares the record as stored,
// with its capitals, so "found" counts fewer recipes than the search, which lower-cases.
void BM_BareReadDecompressMemmem(benchmark::State& state) {
    TestDatabase& t = database();
    const std::string word = state.range(0) ? kCommonWord : kRareWord;
    std::vector<unsigned char> block(kCompressedBufferSize);
    std::vector<char> record(kMaxRecordSize);
    int found = 0;
    for (auto _ : state) {
        found = 0;
        auto data = openShared(t.db.platform.files, t.db.pathOf(kDataFileName), OpenMode::readOnly);
        for (std::int32_t r = 0; r <= t.db.lastEntry; ++r) {
            std::int32_t length = 0;
            data->seek(t.db.indexBlock[r].dataOffset);
            readInt32(*data, length);
            readExactly(*data, block.data(), static_cast<std::size_t>(length));
            lzo_uint size = kMaxRecordSize;
            lzo1x_decompress_safe(block.data(), static_cast<lzo_uint>(length),
                                  reinterpret_cast<unsigned char*>(record.data()), &size, nullptr);
            found += ::memmem(record.data(), size, word.data(), word.size()) != nullptr;
        }
    }
    state.counters["found"] = found;
}
BENCHMARK(BM_BareReadDecompressMemmem)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("common")
    ->Unit(benchmark::kMillisecond);

void runAndCount(benchmark::State& state, SearchRequest request) {
    TestDatabase& t = database();
    request.cookbook = -1;
    SearchOutcome outcome;
    for (auto _ : state) {
        t.fake.ui.ticks.clear();
        const SearchCriteria criteria = takeCriteria(request);
        outcome = runSearch(t.db, criteria, [](std::int32_t, std::string_view) {});
    }
    state.counters["hits"] = outcome.hits;
}

void BM_SearchAllFields(benchmark::State& state) {
    SearchRequest request;
    request.allFields = true;
    request.text = state.range(0) ? kCommonWord : kRareWord;
    runAndCount(state, request);
}
BENCHMARK(BM_SearchAllFields)->Arg(0)->Arg(1)->ArgName("common")->Unit(benchmark::kMillisecond);

void BM_SearchTitleOnly(benchmark::State& state) {
    SearchRequest request;
    request.text = "0012345";  // one title of the generated ones
    runAndCount(state, request);
}
BENCHMARK(BM_SearchTitleOnly)->Unit(benchmark::kMillisecond);

// What every search costs besides examining the entries: the index read again under the
// lock and written back with the marks (flushed, then put in place of the old one).
void BM_ReloadAndWriteIndex(benchmark::State& state) {
    TestDatabase& t = database();
    for (auto _ : state)
        storeMarks(t.db);
}
BENCHMARK(BM_ReloadAndWriteIndex)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace topfland
