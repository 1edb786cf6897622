/*
 * Checks that the category and keyword tables follow the recipes as these are entered, changed,
 * marked in bulk or removed. The fixture drives the edit flows with a callback that plays the
 * editor, then turns a table into a sorted list of "name@cookbook" strings and compares it, in
 * memory and, for categories, as freshly read from disk. The last test needs no database and tries
 * the check that decides whether a change may drop a name.
 */
#include "core/db/name_table_update.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/title_index.h"
#include "core/edit/edit_flow.h"
#include "core/edit/marked_changes.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::TestDatabase;

// Every name of a table with its cookbook, "Vollwert@0", sorted.
std::vector<std::string> namesOf(const std::vector<NameSlot>& table, std::int32_t last) {
    std::vector<std::string> names;
    // last is an index, not a count, so -1 stands for an empty table and the loop does not run.
    for (std::int32_t i = 0; i <= last; ++i) {
        const NameSlot& slot = table[static_cast<std::size_t>(i)];
        // Byte 31 of a slot holds the cookbook number; without the cast a number above 127 could
        // print as negative.
        names.push_back(std::string(slotName(slot)) + "@" +
                        std::to_string(static_cast<unsigned char>(slot.bytes[31])));
    }
    // Byte order puts capitals first, so "Hefe@0" comes before "schnell@0" in the expected lists.
    std::sort(names.begin(), names.end());
    return names;
}

class NameTableUpdate : public ::testing::Test {
  protected:
    // Stores a new recipe through "Neu", as the editor would.
    void enter(const char* title, const char* category, const char* keywords) {
        const EditorCall call{{},
                              [&] {
                                  setFieldText(t.db.currentHeader.title, title);
                                  setFieldText(t.db.currentHeader.category, category);
                                  setFieldText(t.db.currentHeader.keywords, keywords);
                                  return true;
                              },
                              &t.tables};
        ASSERT_EQ(enterNewRecipe(t.db, call), NewRecipeResult::stored);
    }
    // Changes the recipe at the position through "Ändern", into the cookbook given.
    void change(std::int32_t position, const char* category, const char* keywords,
                std::uint16_t cookbook = 0) {
        t.db.currentPos = position;
        // The header is loaded before the editor callback runs, because the callback replaces
        // category and keywords alone and the title has to come from the stored recipe.
        t.db.currentHeader = t.read(position);
        const EditorCall call{{},
                              [&] {
                                  setFieldText(t.db.currentHeader.category, category);
                                  setFieldText(t.db.currentHeader.keywords, keywords);
                                  // The cookbook belongs to the index entry, not to the header; a
                                  // caller that leaves out the argument puts the recipe into
                                  // cookbook 0.
                                  t.db.currentEntry.cookbook = cookbook;
                                  return true;
                              },
                              &t.tables};
        ASSERT_TRUE(changeShownRecipe(t.db, call));
    }
    // Gives -1 for an unknown title; callers index with the result, so the title must have been
    // entered before.
    std::int32_t positionOf(const char* title) const {
        for (std::int32_t i = 0; i <= t.db.lastEntry; ++i) {
            if (t.keyAt(i) == title)
                return i;
        }
        return -1;
    }
    std::vector<std::string> categories() const {
        return namesOf(t.tables.categoryTable, t.tables.lastCategory);
    }
    std::vector<std::string> keywords() const {
        return namesOf(t.tables.keywordTable, t.tables.lastKeyword);
    }
    // The tables as the next search dialog reads them from disk.
    std::vector<std::string> categoriesOnDisk() {
        // A fresh object, so nothing held in t.tables can pass for what the file contains.
        NameTables onDisk;
        EXPECT_TRUE(loadCategoryTable(t.db, onDisk));
        return namesOf(onDisk.categoryTable, onDisk.lastCategory);
    }

    TestDatabase t;
};

using Names = std::vector<std::string>;

TEST_F(NameTableUpdate, StoredRecipesBringTheirNamesAndTakeAwayTheLastUseOfOld) {
    enter("Brot", "Vollwert", "schnell, Hefe");
    EXPECT_EQ(categories(), (Names{"Vollwert@0"}));
    EXPECT_EQ(keywords(), (Names{"Hefe@0", "schnell@0"}));
    EXPECT_EQ(categoriesOnDisk(), categories());

    enter("Zopf", "Vollwert, Backen", "Hefe");
    EXPECT_EQ(categories(), (Names{"Backen@0", "Vollwert@0"}));

    // Another recipe still carries "Vollwert": it stays.
    change(positionOf("Brot"), "Vollwertkost", "schnell, Hefe");
    EXPECT_EQ(categories(), (Names{"Backen@0", "Vollwert@0", "Vollwertkost@0"}));

    // The last use goes, and with it the name; the keyword moves with its cookbook.
    change(positionOf("Zopf"), "Vollwertkost, Backen", "Hefe", 4);
    // The same name in two cookbooks takes two slots: "Brot" keeps "Vollwertkost@0" alive while
    // "Zopf" adds "Vollwertkost@4". "Backen@0" had no other user and goes.
    EXPECT_EQ(categories(), (Names{"Backen@4", "Vollwertkost@0", "Vollwertkost@4"}));
    EXPECT_EQ(keywords(), (Names{"Hefe@0", "Hefe@4", "schnell@0"}));
    EXPECT_EQ(categoriesOnDisk(), categories());
}

TEST_F(NameTableUpdate, NamesAnotherInstanceWroteAreKeptWhenAddingOwn) {
    enter("Brot", "Backen", "");
    NameTables other;
    ASSERT_TRUE(loadCategoryTable(t.db, other));
    addCategory(t.db, other, "Suppen", 2);
    saveNameTables(t.db, other);

    enter("Linsensuppe", "Eintopf", "");
    // t.tables never saw "Suppen", so the flow has to take in the file's state before it writes.
    // No recipe carries that name either, which shows that a plain addition does not rebuild the
    // table from the recipes.
    EXPECT_EQ(categories(), (Names{"Backen@0", "Eintopf@0", "Suppen@2"}));
}

TEST_F(NameTableUpdate, BulkChangeAndDeletionLeaveOnlyNamesRecipesCarry) {
    enter("Brot", "Vollwert", "alt");
    enter("Kuchen", "Backen", "");
    // Marks left by entering the recipes would let the bulk change reach "Kuchen" too.
    for (std::int32_t i = 0; i <= t.db.lastEntry; ++i)
        t.db.indexBlock[static_cast<std::size_t>(i)].flags &= static_cast<std::uint16_t>(~marked);
    t.db.indexBlock[static_cast<std::size_t>(positionOf("Brot"))].flags |= marked;
    // The flag was written directly, so the count has to be brought into step by hand.
    t.db.markedCount = 1;
    MarkedFields fields;
    fields.category = "Vollwertkost";
    fields.keywords = "neu";
    ASSERT_EQ(changeMarkedRecipes(t.db, fields).stored, 1);
    collectNameTables(t.db, t.tables);
    EXPECT_EQ(categories(), (Names{"Backen@0", "Vollwertkost@0"}));
    EXPECT_EQ(keywords(), (Names{"neu@0"}));

    // Nothing left: nothing offered.
    t.db.lastEntry = -1;
    // With lastEntry at -1 there is no recipe to collect from, and the emptied table must also
    // reach the disk.
    collectNameTables(t.db, t.tables);
    EXPECT_TRUE(categories().empty());
    EXPECT_TRUE(categoriesOnDisk().empty());
}

TEST(NamesDropped, OnlyWhenANameOrTheCookbookGoes) {
    struct Case {
        const char* categoryBefore;
        const char* categoryAfter;
        std::uint16_t cookbookAfter;
        bool drops;
    };
    // Whole names are compared: "Vollwertkost" does not count as "Vollwert". The recipe starts in
    // cookbook 0, so moving it to 3 may drop "Vollwert@0" although its text is unchanged.
    const Case cases[] = {
        {"Vollwert", "Vollwert", 0, false},
        {"Vollwert", "Vollwert, Backen", 0, false},
        {"Vollwert, Backen", " backen,VOLLWERT", 0, false},  // order, blanks and case
        {"Vollwert", "Vollwertkost", 0, true},
        {"Vollwert, Backen", "Backen", 0, true},
        {"Vollwert", "Vollwert", 3, true},
        {"", "", 0, false},
    };
    for (const Case& c : cases) {
        RecipeHeader before{};
        RecipeHeader after{};
        setFieldText(before.category, c.categoryBefore);
        setFieldText(after.category, c.categoryAfter);
        EXPECT_EQ(mayDropNames({before, 0}, {after, c.cookbookAfter}), c.drops)
            << c.categoryBefore << " -> " << c.categoryAfter;
    }
}

}  // namespace
}  // namespace topfland
