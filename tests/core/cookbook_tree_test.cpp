// What the cookbook tree lists: one recipe per cookbook at first, the rest of a cookbook once
// when it is opened, only marked recipes with the filter.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/db/title_index.h"
#include "core/tree/cookbook_tree.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using Positions = std::vector<std::int32_t>;

struct TreeFixture : ::testing::Test {
    // Titles sort as stored: A.. in cookbook 3, B in cookbook 0, C.. in cookbook 3 and 7.
    void SetUp() override {
        base.add("Apfelkuchen", 0, {}, 3);
        base.add("Birnen", 0, {}, 0);
        base.add("Cremespeise", 0, {}, 3);
        base.add("Dattelbrot", 0, {}, 7);
        base.add("Eierlikör", 0, {}, 3);
    }
    void unmark(std::int32_t position) {
        base.db.indexBlock[static_cast<std::size_t>(position)].flags &=
            static_cast<std::uint16_t>(~marked);
    }
    testing::TestDatabase base;
    CookbookTreeCounts counts;
};

TEST_F(TreeFixture, ListsTheFirstRecipeOfEachCookbookThenTheRestOnce) {
    EXPECT_EQ(firstRecipeOfEachCookbook(base.db, false, counts), (Positions{0, 1, 3}));
    EXPECT_EQ(remainingRecipesOf(base.db, 3, false, counts), (Positions{2, 4}));
    // A second opening, or a cookbook without recipes, adds nothing.
    EXPECT_EQ(remainingRecipesOf(base.db, 3, false, counts), Positions{});
    EXPECT_EQ(remainingRecipesOf(base.db, 5, false, counts), Positions{});
    // A cookbook of one recipe has nothing more to list; the last position is listed.
    EXPECT_EQ(remainingRecipesOf(base.db, 7, false, counts), Positions{});
}

TEST_F(TreeFixture, TheFilterListsMarkedRecipesOnly) {
    unmark(0);
    unmark(3);
    EXPECT_EQ(firstRecipeOfEachCookbook(base.db, true, counts), (Positions{1, 2}));
    EXPECT_EQ(remainingRecipesOf(base.db, 3, true, counts), (Positions{4}));
    EXPECT_EQ(remainingRecipesOf(base.db, 7, true, counts), Positions{});
}

TEST_F(TreeFixture, EntriesOfCookbooksBeyondTheTreeArePassedOver) {
    base.db.indexBlock[1].cookbook = 100;
    base.db.indexBlock[3].cookbook = 65535;
    EXPECT_EQ(firstRecipeOfEachCookbook(base.db, false, counts), (Positions{0}));
    EXPECT_EQ(remainingRecipesOf(base.db, 100, false, counts), Positions{});
    EXPECT_EQ(remainingRecipesOf(base.db, -1, false, counts), Positions{});
}

// Every change that leaves a built tree's positions or what it lists wrong must change the
// fingerprint; the same index, and room beyond its last entry, must not.
TEST_F(TreeFixture, TheFingerprintChangesWithEveryChangeATreeRestsOn) {
    struct Change {
        const char* what;
        std::function<void(testing::TestDatabase&)> apply;
    };
    const Change changes[] = {
        {"a recipe stored", [](auto& base) { base.add("Aal blau"); }},
        {"an entry deleted",
         [](auto& base) {
             std::int32_t position = 1;
             deleteEntry(base.db, position);
         }},
        {"a mark taken off",
         [](auto& base) { base.db.indexBlock[2].flags &= static_cast<std::uint16_t>(~marked); }},
        {"a cookbook changed", [](auto& base) { base.db.indexBlock[4].cookbook = 9; }},
        {"a key changed", [](auto& base) { base.db.indexBlock[3].titleKey[0] = 'd'; }},
        {"two entries changing places",
         [](auto& base) { std::swap(base.db.indexBlock[0], base.db.indexBlock[2]); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        testing::TestDatabase fresh;
        for (const char* title : {"Apfelkuchen", "Birnen", "Cremespeise", "Dattelbrot", "Eis"})
            fresh.add(title, 0, {}, 3);
        const std::size_t before = indexFingerprint(fresh.db);
        EXPECT_EQ(indexFingerprint(fresh.db), before);
        change.apply(fresh);
        EXPECT_NE(indexFingerprint(fresh.db), before);
    }

    const std::size_t before = indexFingerprint(base.db);
    base.db.indexBlock.resize(base.db.indexBlock.size() + 10);
    base.db.indexBlock.back().cookbook = 42;
    EXPECT_EQ(indexFingerprint(base.db), before);
}

TEST(CookbookTree, AnEmptyIndexListsNoRecipes) {
    testing::TestDatabase base;
    CookbookTreeCounts counts;
    EXPECT_TRUE(firstRecipeOfEachCookbook(base.db, false, counts).empty());
    EXPECT_TRUE(remainingRecipesOf(base.db, 0, false, counts).empty());
}

TEST(CookbookTree, ItemParametersTellCookbooksFromRecipes) {
    for (int cookbook : {0, 1, 99}) {
        EXPECT_TRUE(isCookbookItem(cookbookItemParameter(cookbook)));
        EXPECT_EQ(cookbookOfItem(cookbookItemParameter(cookbook)), cookbook);
    }
    EXPECT_EQ(cookbookItemParameter(0), -1);
    EXPECT_EQ(cookbookItemParameter(99), -100);
    EXPECT_FALSE(isCookbookItem(0));
}

}  // namespace
}  // namespace topfland
