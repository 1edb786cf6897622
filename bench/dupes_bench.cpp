#include <benchmark/benchmark.h>

#include "dupes/similar_pairs.h"
#include "support/recipe_generator.h"

namespace topfland {
namespace {

std::vector<LetterProfile> generatedProfiles(int count) {
    testing::RecipeGenerator generator(2026);
    std::vector<LetterProfile> profiles;
    profiles.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const testing::TestRecipe recipe = generator.next();
        profiles.push_back(
            computeLetterProfile(recipe.header, recipe.rows, recipe.preparation, false));
    }
    return profiles;
}

class CountingVisitor : public PairVisitor {
  public:
    bool startFirst(std::int32_t, std::int32_t) override { return true; }
    CompareResult offer(std::int32_t, std::int32_t) override {
        ++offers;
        return CompareResult::skip;
    }
    long offers = 0;
};

void BM_SimilarPairsInMemory(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::vector<LetterProfile> profiles = generatedProfiles(count);
    const std::vector<bool> marked(profiles.size(), true);
    long offers = 0;
    for (auto _ : state) {
        CountingVisitor visitor;
        visitSimilarPairs(profiles, marked, {2, 1.0f}, visitor);
        offers = visitor.offers;
    }
    state.counters["offers"] = static_cast<double>(offers);
}
BENCHMARK(BM_SimilarPairsInMemory)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace topfland
