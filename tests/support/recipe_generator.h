// Recipes for tests and benchmarks: a builder for hand-made fixtures and a deterministic
// generator of many plausible German recipes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/database.h"
#include "core/db/recipe_record.h"

namespace topfland::testing {

struct RowSpec {
    const char* text;
    double quantity = 0;
    const char* unit = "";
    const char* section = "";
};

struct TestRecipe {
    RecipeHeader header{};
    std::vector<IngredientLine> rows;  // header.ingredientCount rows
    std::string preparation;
};

IngredientLine makeRow(const RowSpec& spec);
TestRecipe makeRecipe(std::string_view title, std::initializer_list<RowSpec> rows,
                      std::string_view preparation = {});

// Stores the recipe as a new one in cookbook 0 and answers its position in the index.
std::int32_t storeTestRecipe(Database& db, const TestRecipe& recipe);

// The same seed gives the same recipes on every machine. They are as varied as a large
// collection: tens of thousands of ingredient words drawn with falling frequency (a few very
// common, most rare), row counts from 1 to about 50, section headings, source notes, and one
// recipe in 30 a near copy of a recent one.
class RecipeGenerator {
  public:
    explicit RecipeGenerator(std::uint32_t seed) : state_(seed ? seed : 1) {}
    // Recipe number n gets the title "Rezept n" (zero-padded, so titles sort by n).
    TestRecipe next();

  private:
    static constexpr std::uint32_t kRecentKept = 100;

    std::uint32_t random(std::uint32_t below);
    std::string ingredientText();
    IngredientLine ingredientRow();
    TestRecipe freshRecipe();
    TestRecipe nearCopy(const TestRecipe& original);

    std::uint32_t state_;
    std::uint32_t number_ = 0;
    std::vector<TestRecipe> recent_;  // the last kRecentKept recipes, for near copies
};

}  // namespace topfland::testing
