// What the cookbook tree lists: one recipe per cookbook at first, the rest of a cookbook page
// by page once it is opened, only marked recipes with the filter.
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
    CookbookTreeListing listing;
};

Positions opening(testing::TestDatabase& base, int cookbook, bool onlyMarked,
                  CookbookTreeListing& listing) {
    return openingPageOf(base.db, cookbook, onlyMarked, listing, kTreePageSize).positions;
}

TEST_F(TreeFixture, ListsTheFirstRecipeOfEachCookbookThenTheRestOnce) {
    EXPECT_EQ(firstRecipeOfEachCookbook(base.db, false, listing), (Positions{0, 1, 3}));
    EXPECT_EQ(opening(base, 3, false, listing), (Positions{2, 4}));
    // A second opening, or a cookbook without recipes, adds nothing.
    EXPECT_EQ(opening(base, 3, false, listing), Positions{});
    EXPECT_EQ(opening(base, 5, false, listing), Positions{});
    // A cookbook of one recipe has nothing more to list; the last position is listed.
    EXPECT_EQ(opening(base, 7, false, listing), Positions{});
}

TEST_F(TreeFixture, TheFilterListsMarkedRecipesOnly) {
    unmark(0);
    unmark(3);
    EXPECT_EQ(firstRecipeOfEachCookbook(base.db, true, listing), (Positions{1, 2}));
    EXPECT_EQ(opening(base, 3, true, listing), (Positions{4}));
    EXPECT_EQ(opening(base, 7, true, listing), Positions{});
}

TEST_F(TreeFixture, EntriesOfCookbooksBeyondTheTreeArePassedOver) {
    base.db.indexBlock[1].cookbook = 100;
    base.db.indexBlock[3].cookbook = 65535;
    EXPECT_EQ(firstRecipeOfEachCookbook(base.db, false, listing), (Positions{0}));
    EXPECT_EQ(opening(base, 100, false, listing), Positions{});
    EXPECT_EQ(opening(base, -1, false, listing), Positions{});
    EXPECT_TRUE(nextPageOf(base.db, 100, false, listing, 1).positions.empty());
}

// Cookbook 3 holds positions 0, 2, 4, 5, 6, 7 and 8 (the first listed at the build); pages
// of two follow one another without a gap or a repetition, each saying whether one follows.
TEST_F(TreeFixture, ACookbookIsListedPageByPage) {
    for (const char* title : {"Feigen", "Grieß", "Hefezopf", "Ingwer"})
        base.add(title, 0, {}, 3);
    firstRecipeOfEachCookbook(base.db, false, listing);
    const CookbookPage first = openingPageOf(base.db, 3, false, listing, 2);
    EXPECT_EQ(first.positions, (Positions{2, 4}));
    EXPECT_TRUE(first.more);
    EXPECT_TRUE(openingPageOf(base.db, 3, false, listing, 2).positions.empty());
    const CookbookPage second = nextPageOf(base.db, 3, false, listing, 2);
    EXPECT_EQ(second.positions, (Positions{5, 6}));
    EXPECT_TRUE(second.more);
    // The last page is full and nothing follows it.
    const CookbookPage last = nextPageOf(base.db, 3, false, listing, 2);
    EXPECT_EQ(last.positions, (Positions{7, 8}));
    EXPECT_FALSE(last.more);
    EXPECT_TRUE(nextPageOf(base.db, 3, false, listing, 2).positions.empty());
    // A cookbook listed whole by its opening has no "weitere …".
    EXPECT_FALSE(openingPageOf(base.db, 7, false, listing, 2).more);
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
    CookbookTreeListing listing;
    EXPECT_TRUE(firstRecipeOfEachCookbook(base.db, false, listing).empty());
    EXPECT_TRUE(opening(base, 0, false, listing).empty());
}

TEST(CookbookTree, ItemParametersTellCookbooksFromRecipesAndMoreItems) {
    for (int cookbook : {0, 1, 99}) {
        EXPECT_TRUE(isCookbookItem(cookbookItemParameter(cookbook)));
        EXPECT_FALSE(isMoreItem(cookbookItemParameter(cookbook)));
        EXPECT_EQ(cookbookOfItem(cookbookItemParameter(cookbook)), cookbook);
        EXPECT_TRUE(isMoreItem(moreItemParameter(cookbook)));
        EXPECT_FALSE(isCookbookItem(moreItemParameter(cookbook)));
        EXPECT_EQ(cookbookOfMoreItem(moreItemParameter(cookbook)), cookbook);
    }
    EXPECT_EQ(cookbookItemParameter(0), -1);
    EXPECT_EQ(cookbookItemParameter(99), -100);
    EXPECT_FALSE(isCookbookItem(0));
    EXPECT_FALSE(isMoreItem(0));
}

}  // namespace
}  // namespace topfland
