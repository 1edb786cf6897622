/*
 * Counts recipes per cookbook and moves marked ones into another, each on a small test database.
 * The move tests change marks in the index in memory, run the move and then load the index again,
 * so that they check what was written and not what memory still held.
 */
#include "core/db/cookbooks.h"

#include <gtest/gtest.h>

#include "core/db/title_index.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::TestDatabase;

TEST(Cookbooks, RecipesAreCountedPerCookbookAndStrayNumbersCountForTheLast) {
    TestDatabase t;
    for (int i = 0; i < 5; ++i)
        t.add("Neu " + std::to_string(i));
    t.add("Kuchen", 0, {}, 2);
    // The counts end at cookbook 99, so the numbers 100 and 4000 both fall to it. With the recipe
    // stored there on purpose counts[99] becomes 3.
    t.add("Verirrt", 0, {}, 100);
    t.add("Ganz verirrt", 0, {}, 4000);
    t.add("Letztes", 0, {}, 99);
    const auto counts = countRecipesPerCookbook(t.db);
    EXPECT_EQ(counts[0], 5);
    EXPECT_EQ(counts[2], 1);
    EXPECT_EQ(counts[99], 3);
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(cookbookLine(t.tables, 0, counts[0]), "Neu importierte Rezepte\t(5 Rezepte)");
    EXPECT_EQ(cookbookLine(t.tables, 1, counts[1]), "\t(0 Rezepte)");  // no BUCH.DAT names yet
}

TEST(Cookbooks, MovingPutsOnlyTheMarkedRecipesIntoTheCookbook) {
    TestDatabase t;
    for (const char* title : {"Apfel", "Birne", "Kirsche"})
        t.add(title, 0, {}, 1);
    loadIndex(t.db);
    // Only the middle entry loses its mark. The other two keep the one they were added with, which
    // is why they move to 7 and this one stays in 1.
    t.db.indexBlock[1].flags &= static_cast<std::uint16_t>(~marked);
    writeIndex(t.db);

    moveMarkedToCookbook(t.db, 7);
    EXPECT_EQ(t.db.currentCookbook, 7);
    loadIndex(t.db);
    EXPECT_EQ(t.db.indexBlock[0].cookbook, 7);
    EXPECT_EQ(t.db.indexBlock[1].cookbook, 1);
    EXPECT_EQ(t.db.indexBlock[2].cookbook, 7);
}

TEST(Cookbooks, MovingWithNothingMarkedStillWritesTheIndexAndSelectsTheCookbook) {
    TestDatabase t;
    t.add("Apfel", 0, {}, 1);
    loadIndex(t.db);
    t.db.indexBlock[0].flags = 0;
    t.db.turboMode = true;  // the index in memory is what counts, and it is written anyway
    moveMarkedToCookbook(t.db, 3);
    t.db.turboMode = false;
    loadIndex(t.db);
    EXPECT_EQ(t.db.indexBlock[0].flags, 0);
    EXPECT_EQ(t.db.indexBlock[0].cookbook, 1);
    EXPECT_EQ(t.db.currentCookbook, 3);
}

}  // namespace
}  // namespace topfland
