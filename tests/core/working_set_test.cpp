/*
 * Checks marking by cookbook and deleting the marked recipes. Each test fills a small database,
 * changes it through the open Database and then reads the index again through a second one on the
 * same folder, so the checks see what reached the file and not only what is in memory. Deleting
 * depends on the marks, so markCookbookInIndex runs before deleteMarkedEntries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/db/cookbook_marks.h"
#include "core/db/delete_marked.h"
#include "core/common/fixed_text.h"
#include "core/db/open_database.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::TestDatabase;

// Recipes "a".."e" in cookbooks 3, 0, 3, 1, 3.
void fill(TestDatabase& t) {
    const std::uint16_t cookbooks[] = {3, 0, 3, 1, 3};
    const char* titles[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i)
        t.add(titles[i], 0, {}, cookbooks[i]);
}

// Opens a second Database on the same folder while t.db stays open with the index it already has.
// The new recipe is then in the file without t.db having stored it.
void storeAsAnotherInstance(TestDatabase& t, const char* title, std::uint16_t cookbook) {
    Database other(t.fake.platform, t.folder.path());
    NameTables tables;
    ASSERT_TRUE(openDatabase(other, tables).ok);
    RecipeHeader header{};
    setFieldText(header.title, title);
    std::vector<char> text(kMaxRecordSize);
    other.currentEntry = IndexEntry{};
    other.currentEntry.cookbook = cookbook;
    std::int32_t position = 0;
    ASSERT_TRUE(storeRecipe(other, {header, other.currentRows.data(), text.data()}, position, true,
                            other.currentEntry.cookbook));
}

std::vector<bool> marksInFile(TestDatabase& t) {
    Database reader(t.fake.platform, t.folder.path());
    loadIndex(reader);
    std::vector<bool> marks;
    // lastEntry is the position of the last entry and not a count, so the loop includes it.
    for (std::int32_t i = 0; i <= reader.lastEntry; ++i)
        marks.push_back(reader.indexBlock[i].flags & marked);
    return marks;
}

std::vector<std::string> titlesInFile(TestDatabase& t) {
    Database reader(t.fake.platform, t.folder.path());
    loadIndex(reader);
    std::vector<std::string> keys;
    for (std::int32_t i = 0; i <= reader.lastEntry; ++i)
        keys.emplace_back(reader.indexBlock[i].titleKey);
    return keys;
}

TEST(WorkingSet, MarkingACookbookMarksExactlyItsRecipesInTheFile) {
    TestDatabase t;
    fill(t);
    markCookbookInIndex(t.db, 3);
    EXPECT_EQ(t.db.markedCount, 3);
    EXPECT_EQ(countMarked(t.db), 3);
    EXPECT_EQ(marksInFile(t), (std::vector<bool>{true, false, true, false, true}));

    // Marking replaces the earlier marks instead of adding to them, so an empty cookbook clears
    // them all.
    markCookbookInIndex(t.db, 7);  // a cookbook without recipes
    EXPECT_EQ(t.db.markedCount, 0);
    EXPECT_EQ(marksInFile(t), std::vector<bool>(5, false));
}

TEST(WorkingSet, MarkingKeepsARecipeAnotherInstanceStored) {
    TestDatabase t;
    fill(t);
    storeAsAnotherInstance(t, "f", 3);
    markCookbookInIndex(t.db, 3);
    // Writing back only the index that t.db held in memory would lose "f".
    EXPECT_EQ(titlesInFile(t), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(marksInFile(t), (std::vector<bool>{true, false, true, false, true, true}));
}

TEST(WorkingSet, DeletingMarkedRecipesKeepsTheOthers) {
    TestDatabase t;
    fill(t);
    markCookbookInIndex(t.db, 3);
    deleteMarkedEntries(t.db);
    EXPECT_EQ(titlesInFile(t), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(t.db.markedCount, 0);
    // The share is taken of the entries still there, so it moves unevenly.
    EXPECT_EQ(t.fake.ui.ticks, (std::vector<int>{0, 0, 25, 34, 67}));
}

TEST(WorkingSet, EscKeepsTheDeletionsMadeSoFar) {
    TestDatabase t;
    fill(t);
    markCookbookInIndex(t.db, 3);
    t.fake.ui.cancelAtTick = 2;  // after "e" and "d" were looked at
    deleteMarkedEntries(t.db);
    // "e" is gone for good, while "a" and "c" were marked but not yet reached.
    EXPECT_EQ(titlesInFile(t), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(WorkingSet, DeletingWithNothingMarkedStillWritesTheIndex) {
    TestDatabase t;
    fill(t);
    markCookbookInIndex(t.db, 9);
    deleteMarkedEntries(t.db);
    EXPECT_EQ(titlesInFile(t).size(), 5u);
}

}  // namespace
}  // namespace topfland
