/*
 * Checks that a slot handed out for a listed recipe still leads to that recipe after the index has
 * changed underneath it. Each case fills a fresh database, lists two positions, changes the index
 * and asks for the slot's position again. The answer is a current position or -1 when the recipe
 * can no longer be told apart. A second test covers slots that are out of range or cleared.
 */
#include "core/search/listed_recipes.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/db/title_index.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::TestDatabase;

// "Linsen" is listed at position 1 of Bohnen, Linsen, Zwiebel; then the index changes as
// another window or instance changes it, and the list asks where its recipe is now.
TEST(ListedRecipes, FindTheListedRecipeAgainAfterTheIndexChanged) {
    const struct {
        const char* what;
        std::function<void(TestDatabase&)> change;
        const char* expectedKey;  // nullptr: the recipe cannot be named any more
    } cases[] = {
        {"nothing changed", [](TestDatabase&) {}, "Linsen"},
        {"recipes imported before it", [](TestDatabase& t) { t.add("Apfel"), t.add("Birne"); },
         "Linsen"},
        {"records moved (reorganised)",
         [](TestDatabase& t) {
             for (std::int32_t i = 0; i <= t.db.lastEntry; ++i)
                 t.db.indexBlock[i].dataOffset += 1000;
         },
         "Linsen"},
        {"records moved, the key twice",
         [](TestDatabase& t) {
             // With all offsets shifted only the key is left to go by, and two entries now share
             // it, so the lookup has to give up instead of picking one.
             t.add("Linsen");
             for (std::int32_t i = 0; i <= t.db.lastEntry; ++i)
                 t.db.indexBlock[i].dataOffset += 1000;
         },
         nullptr},
        {"deleted",
         [](TestDatabase& t) {
             std::int32_t position = 1;
             deleteEntry(t.db, position);
         },
         nullptr},
    };
    for (const auto& c : cases) {
        TestDatabase t;
        for (const char* title : {"Bohnen", "Linsen", "Zwiebel"})
            t.add(title);
        ListedRecipes listed;
        listed.add(t.db, 0);
        // Position 0 is listed first, so this slot belongs to a list with more than one recipe in
        // it.
        const std::intptr_t slot = listed.add(t.db, 1);
        c.change(t);
        const std::int32_t position = listed.positionOf(t.db, slot);
        if (!c.expectedKey) {
            EXPECT_EQ(position, -1) << c.what;
            continue;
        }
        ASSERT_GE(position, 0) << c.what;
        // The key is compared, not the number: after Apfel and Birne are added, Linsen stands at 3
        // instead of 1.
        EXPECT_EQ(t.keyAt(position), c.expectedKey) << c.what;
        EXPECT_EQ(listed.positionOf(t.db, slot), position) << c.what << ", asked again";
    }
}

TEST(ListedRecipes, SlotsNeverHandedOutNameNothing) {
    TestDatabase t;
    t.add("Bohnen");
    ListedRecipes listed;
    EXPECT_EQ(listed.positionOf(t.db, 0), -1);
    EXPECT_EQ(listed.add(t.db, 0), 0);
    EXPECT_EQ(listed.positionOf(t.db, -1), -1);
    EXPECT_EQ(listed.positionOf(t.db, 1), -1);
    // Clearing takes back slot 0, which was valid until here.
    listed.clear();
    EXPECT_EQ(listed.positionOf(t.db, 0), -1);
}

}  // namespace
}  // namespace topfland
