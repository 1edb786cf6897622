/*
 * Exercises changing a shown recipe and entering a new one, with plain functions in place of the
 * editor window. The flow calls one function to close the search and another to edit; the latter
 * writes straight into the shared buffers of the database and returns whether the user accepted.
 * The tests then look at three things: the recipe shown in memory, the size of the data file,
 * which grows when a record is stored, and the index, partly through a second Database on the same
 * folder. The last test covers how picture paths are shortened.
 */
#include "core/edit/edit_flow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/edit/picture_choice.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::readWholeFile;
using testing::TestDatabase;

// A database of three recipes, "Apfelkuchen" shown.
class EditFlow : public ::testing::Test {
  protected:
    EditFlow() {
        // The titles are added in alphabetical order, so they stand at positions 0, 1 and 2. The
        // first recipe has two ingredients, and all three are in cookbook 3, values the tests
        // check again later.
        t.add("Apfelkuchen", 2, "Backen.", 3);
        t.add("Birnenkuchen", 1, "", 3);
        t.add("Kirschkuchen", 1, "", 3);
        show(0);
    }

    void show(std::int32_t position) {
        // Header and position have to belong to the same recipe, because the flow takes the two
        // together as the recipe shown.
        t.db.currentHeader = t.read(position);
        t.db.currentPos = position;
    }

    std::size_t dataFileSize() const { return readWholeFile(t.db.pathOf(kDataFileName)).size(); }

    // An editor that changes the recipe as a person would and accepts (or cancels).
    EditorCall editorThat(const std::function<void(Database&)>& change, bool accept = true) {
        // The change is captured by value, so the returned call does not depend on the argument of
        // this function still existing. Both functions count their calls through this fixture,
        // which must outlive them.
        return EditorCall{[this] { ++searchClosed; },
                          [this, change, accept] {
                              ++editorRuns;
                              change(t.db);
                              return accept;
                          }};
    }

    NewRecipeResult newRecipe(const char* title) {
        // Fills in title and text as the editor would, the text directly in recordBuffer. The
        // lambda keeps just the pointer to the title, which is enough for string literals.
        return enterNewRecipe(t.db, editorThat([title](Database& db) {
                                  setFieldText(db.currentHeader.title, title);
                                  std::strcpy(db.recordBuffer.data(), "Zerdrücken.");
                              }));
    }

    TestDatabase t;
    int searchClosed = 0;
    int editorRuns = 0;
};

TEST_F(EditFlow, TitleChangeMovesTheRecipeAndAppendsOneRecord) {
    // Set in advance so that the test can see whether the bit follows the recipe to its new entry.
    t.db.indexBlock[0].flags |= listed;
    writeIndex(t.db);
    const std::size_t before = dataFileSize();
    // Kept now, because the change puts the new record's offset into currentEntry.
    const std::int32_t oldOffset = t.db.currentEntry.dataOffset;
    ASSERT_TRUE(changeShownRecipe(t.db, editorThat([](Database& db) {
                                      setFieldText(db.currentHeader.title, "Zwetschgenkuchen");
                                      db.currentEntry.cookbook = 5;  // chosen in the editor
                                  })));
    // An accepted change closes the search twice, a cancelled one once, as the cancel test shows.
    EXPECT_EQ(searchClosed, 2);
    // Without Apfelkuchen at the front, Birnenkuchen moves to 0 and Kirschkuchen to 1, so the new
    // title lands at 2.
    EXPECT_EQ(t.db.currentPos, 2);
    EXPECT_EQ(fieldText(t.db.currentHeader.title), "Zwetschgenkuchen");
    EXPECT_STREQ(t.db.recordBuffer.data(), "Backen.");
    EXPECT_EQ(int{t.db.currentHeader.ingredientCount}, 2);
    EXPECT_GT(dataFileSize(), before);
    // The new offset equals the old file size: the record was appended, not written over the old
    // one.
    EXPECT_EQ(int{t.db.currentEntry.dataOffset}, static_cast<int>(before));

    // Read from the file, as another instance would see it.
    Database other(t.fake.platform, t.folder.path());
    ASSERT_TRUE(loadIndex(other));
    ASSERT_EQ(other.lastEntry, 2);
    // Asks the first instance, so its index in memory is checked beside the one loaded from the
    // file.
    EXPECT_EQ(t.keyAt(0), "Birnenkuchen");
    const IndexEntry& moved = other.indexBlock[2];
    EXPECT_STREQ(moved.titleKey, "Zwetschgenkuchen");
    EXPECT_EQ(moved.cookbook, 5);
    EXPECT_EQ(moved.flags & (marked | listed), marked | listed);
    // The old record has lost its index entry; a leftover one would list the recipe twice.
    for (std::int32_t i = 0; i <= other.lastEntry; ++i)
        EXPECT_NE(other.indexBlock[i].dataOffset, oldOffset);
}

TEST_F(EditFlow, UnchangedRecipeStillGrowsTheDataFileByOneRecord) {
    const std::size_t before = dataFileSize();
    // The editor changes nothing but accepts. Acceptance alone decides about storing; the contents
    // are not compared.
    ASSERT_TRUE(changeShownRecipe(t.db, editorThat([](Database&) {})));
    EXPECT_EQ(t.db.currentPos, 0);
    // Still three recipes: the index entry is replaced, not added.
    EXPECT_EQ(t.db.lastEntry, 2);
    EXPECT_GT(dataFileSize(), before);
    EXPECT_EQ(int{t.db.currentEntry.cookbook}, 3);
}

TEST_F(EditFlow, CancelledChangeStoresNothing) {
    const std::size_t before = dataFileSize();
    EXPECT_FALSE(changeShownRecipe(
        t.db,
        editorThat([](Database& db) { setFieldText(db.currentHeader.title, "Anders"); }, false)));
    // The title was already changed in memory when the editor cancelled, yet nothing reaches the
    // file.
    EXPECT_EQ(dataFileSize(), before);
    EXPECT_EQ(searchClosed, 1);
}

TEST_F(EditFlow, NothingToChangeWithoutTitleKeywordsOrCategory) {
    t.db.currentHeader = RecipeHeader{};
    EXPECT_FALSE(changeShownRecipe(t.db, editorThat([](Database&) {})));
    // The flow has to refuse before the editor opens, not after it returns.
    EXPECT_EQ(editorRuns, 0);
    t.db.currentHeader = RecipeHeader{};
    // A category alone is enough to make the recipe changeable.
    setFieldText(t.db.currentHeader.category, "Kuchen");
    EXPECT_TRUE(canChangeShownRecipe(t.db));
    // -1 stands for an empty index; then even a filled header does not count as a shown recipe.
    t.db.lastEntry = -1;
    EXPECT_FALSE(canChangeShownRecipe(t.db));
}

TEST_F(EditFlow, NewRecipeIsStoredFoundAndShown) {
    t.db.indexBlock[0].flags |= listed;
    writeIndex(t.db);
    // Shown again after the bit was set, because the new recipe is to take it over from the shown
    // one.
    show(0);
    ASSERT_EQ(newRecipe("Bananenbrot"), NewRecipeResult::stored);
    // Bananenbrot sorts behind Apfelkuchen and before Birnenkuchen, so it gets position 1 and the
    // last entry becomes 3.
    EXPECT_EQ(t.db.currentPos, 1);
    EXPECT_EQ(t.db.lastEntry, 3);
    EXPECT_EQ(fieldText(t.db.currentHeader.title), "Bananenbrot");
    EXPECT_EQ(int{t.db.currentHeader.reserved304}, 8);
    EXPECT_STREQ(t.db.recordBuffer.data(), "Zerdrücken.");
    // Shown recipe's cookbook and pick-list bit come along, so that the pick list shows it.
    EXPECT_EQ(int{t.db.currentEntry.cookbook}, 3);
    EXPECT_TRUE(t.db.currentEntry.flags & listed);
    EXPECT_TRUE(t.db.currentEntry.flags & marked);

    Database other(t.fake.platform, t.folder.path());
    RecipeHeader wanted{};
    setFieldText(wanted.title, "Bananenbrot");
    // Starts at a value that is no position, so a search that leaves it untouched cannot pass.
    std::int32_t position = -1;
    ASSERT_TRUE(findTitle(other, wanted, position));
    EXPECT_EQ(position, 1);
}

TEST_F(EditFlow, NewRecipeIntoAnEmptyDatabase) {
    TestDatabase empty;
    empty.db.currentPos = 0;
    // There is no search to close here; the flow must cope with an empty first function.
    const EditorCall call{nullptr, [&] {
                              setFieldText(empty.db.currentHeader.title, "Erstes");
                              return true;
                          }};
    ASSERT_EQ(enterNewRecipe(empty.db, call), NewRecipeResult::stored);
    EXPECT_EQ(empty.db.lastEntry, 0);
    EXPECT_EQ(empty.db.currentPos, 0);
    EXPECT_EQ(fieldText(empty.db.currentHeader.title), "Erstes");
}

TEST_F(EditFlow, CancelledNewRecipeRestoresTheShownOne) {
    const std::size_t before = dataFileSize();
    const EditorCall call{nullptr, [&] {
                              // By the time the editor opens, the header and the first row of the
                              // shown recipe have been cleared.
                              EXPECT_EQ(t.db.currentHeader.title[0], 0);
                              EXPECT_EQ(t.db.currentRows[0].text[0], 0);
                              // Spoils the header first, so the title checked at the end must come
                              // from the reading below.
                              setFieldText(t.db.currentHeader.title, "Verworfen");
                              // The editor's cancel reads the shown recipe again.
                              readRecipe(t.db, t.db.currentHeader, t.db.currentRows.data(),
                                         t.db.currentPos, ReadMode::wholeRecord);
                              return false;
                          }};
    EXPECT_EQ(enterNewRecipe(t.db, call), NewRecipeResult::cancelled);
    EXPECT_EQ(fieldText(t.db.currentHeader.title), "Apfelkuchen");
    EXPECT_STREQ(t.db.recordBuffer.data(), "Backen.");
    EXPECT_EQ(dataFileSize(), before);
}

TEST_F(EditFlow, NoMoreThanTenMillionRecipes) {
    const std::size_t before = dataFileSize();
    const EditorCall call{nullptr, [&] {
                              setFieldText(t.db.currentHeader.title, "Zuviel");
                              // Raised inside the editor, so the limit is met after the user has
                              // accepted and before anything is stored.
                              t.db.lastEntry = kLastEntryLimit;  // as if the index were full
                              return true;
                          }};
    EXPECT_EQ(enterNewRecipe(t.db, call), NewRecipeResult::refused);
    ASSERT_EQ(t.fake.ui.messages.size(), 1u);
    EXPECT_EQ(t.fake.ui.messages[0].text, "Es lassen sich keine weiteren Rezepte mehr eingeben!");
    EXPECT_EQ(t.fake.ui.messages[0].kind, MessageKind::error);
    EXPECT_EQ(dataFileSize(), before);
    // The editor left "Zuviel" in the header, so after the refusal the flow itself has to bring
    // the shown recipe back.
    EXPECT_EQ(fieldText(t.db.currentHeader.title), "Apfelkuchen");
}

TEST(PictureChoice, FilesInsideTheProgramFolderAreKeptRelative) {
    // The folder is compared with its closing backslash, so "C:\Topfland2\" does not count as
    // inside "C:\Topfland\". A match loses those 12 characters, and the rest keeps the spelling
    // that was chosen.
    struct Case {
        const char* chosen;
        const char* stored;
    } cases[] = {
        {"C:\\Topfland\\bilder\\kuchen.jpg", "bilder\\kuchen.jpg"},
        {"c:\\TOPFLAND\\torte.jpg", "torte.jpg"},  // case does not matter
        {"D:\\Fotos\\torte.jpg", "D:\\Fotos\\torte.jpg"},
        {"C:\\Topfland2\\torte.jpg", "C:\\Topfland2\\torte.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storedPicturePath(c.chosen, "C:\\Topfland\\"), c.stored) << c.chosen;
    // The closing backslash stays, so a file name can be put directly behind it; a name without a
    // folder gives an empty string.
    EXPECT_EQ(folderOf("D:\\Fotos\\torte.jpg"), "D:\\Fotos\\");
    EXPECT_EQ(folderOf("torte.jpg"), "");
}

}  // namespace
}  // namespace topfland
