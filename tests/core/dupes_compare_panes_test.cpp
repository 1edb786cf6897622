/*
 * Checks the two panes that set a recipe still being worked on beside a stored one, with the
 * letter distance between them. The first recipe lies in the database's work buffers and is handed
 * over as pointers to them; the second is named by its index position. The tests also cover what
 * preparing the panes must leave untouched, when a dialog ignores a pair by itself, and how an
 * edited title is cut.
 */
#include "core/dupes/compare_panes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "support/recipe_generator.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::makeRecipe;
using testing::TestRecipe;

class ComparePanesTest : public ::testing::Test {
  protected:
    // Puts the recipe where the importers build theirs.
    void setFirst(const TestRecipe& recipe) {
        Database& db = base.db;
        db.workHeader = recipe.header;
        std::copy(recipe.rows.begin(), recipe.rows.end(), db.currentRows.begin());
        // Clearing the buffer and copying at most its size less one keeps a terminating zero,
        // which copy does not write itself.
        std::fill(db.workText.begin(), db.workText.end(), 0);
        recipe.preparation.copy(db.workText.data(), db.workText.size() - 1);
    }

    // Points into the buffers of base.db instead of copying, so a later setFirst changes what an
    // earlier result shows.
    RecipeParts first() {
        return {base.db.workHeader, base.db.currentRows.data(), base.db.workText.data()};
    }

    testing::TestDatabase base;
    Settings settings;
};

// A letter adds the difference of its counts divided by their sum: L occurs 2 and 1 times, giving
// 1/3. The expected sum of about 3.67 has no share for E, nor for the differing titles and
// preparations.
TEST_F(ComparePanesTest, ShowsBothRecipesAndTheirDistance) {
    storeTestRecipe(base.db, makeRecipe("Eintopf", {{"Linsen", 250, "g"}, {"Speck"}}, "Kochen."));
    setFirst(makeRecipe("Linseneintopf", {{"Speck", 100, "g"}, {"Linsen"}, {"Zwiebel"}},
                        "Anders kochen."));
    const ComparePanes panes = prepareComparePanes(base.db, settings, first(), 0);
    EXPECT_EQ(panes.firstTitle, "Linseneintopf");
    EXPECT_EQ(panes.secondTitle, "Eintopf");
    EXPECT_NE(panes.firstText.find("100 g Speck\r\nLinsen\r\nZwiebel\r\n\r\nAnders kochen."),
              std::string::npos);
    EXPECT_NE(panes.secondText.find("250 g Linsen\r\nSpeck\r\n\r\nKochen."), std::string::npos);
    // Z, W and B are in the first only (1 each); L and I occur twice there, once here.
    EXPECT_FLOAT_EQ(panes.distance, 3.0f + 1.0f / 3.0f + 1.0f / 3.0f);
}

TEST_F(ComparePanesTest, TheShownRecipeIsLeftAsItWas) {
    storeTestRecipe(base.db, makeRecipe("Zweites", {{"Mehl"}}, "Text des zweiten"));
    const std::int32_t shown = storeTestRecipe(base.db, makeRecipe("Erstes", {{"Ei"}}, "Text"));
    base.read(shown);
    // The picture path and the release callback stand for a picture on show; reading the second
    // recipe must neither clear the path nor call or lose the callback.
    base.db.currentPicturePath[0] = 'p';
    int released = 0;
    base.db.releasePicture = [&released] { ++released; };
    const IndexEntry entry = base.db.currentEntry;
    const std::string text = base.text();
    setFirst(makeRecipe("Neu", {{"Mehl"}}));

    // Position 1 is "Zweites" although it was stored first, since the index is sorted by title.
    const ComparePanes panes = prepareComparePanes(base.db, settings, first(), 1);
    EXPECT_EQ(panes.secondTitle, "Zweites");
    EXPECT_EQ(std::memcmp(&base.db.currentEntry, &entry, sizeof entry), 0);
    EXPECT_EQ(base.text(), text);
    EXPECT_EQ(base.db.currentPicturePath[0], 'p');
    EXPECT_EQ(released, 0);
    ASSERT_TRUE(base.db.releasePicture);
}

// Titles and ingredients are equal, so the distance is exactly 0 until compareWithText lets the
// differing preparations count.
TEST_F(ComparePanesTest, PreparationTextCountsWithTheSetting) {
    storeTestRecipe(base.db, makeRecipe("Brot", {{"Mehl"}, {"Hefe"}}, "Kneten."));
    setFirst(makeRecipe("Brot", {{"Mehl"}, {"Hefe"}}, "Ruhen lassen."));
    EXPECT_EQ(prepareComparePanes(base.db, settings, first(), 0).distance, 0.0f);
    settings.compareWithText = 1;
    EXPECT_GT(prepareComparePanes(base.db, settings, first(), 0).distance, 0.0f);
}

// The limit of 1.0 is itself excluded: 0.999 is ignored, 1.0 is shown.
TEST(CompareDialogRules, OnlyTheImportDialogIgnoresNearlyEqualRecipes) {
    EXPECT_TRUE(ignoresByItself(CompareKind::import, 0.0f));
    EXPECT_TRUE(ignoresByItself(CompareKind::import, 0.999f));
    EXPECT_FALSE(ignoresByItself(CompareKind::import, 1.0f));
    EXPECT_FALSE(ignoresByItself(CompareKind::scan, 0.0f));
}

TEST_F(ComparePanesTest, EditedTitleIsCutTo66Characters) {
    takeEditedTitle(base.db.workHeader, std::string(70, 'x'));
    EXPECT_EQ(fieldText(base.db.workHeader.title), std::string(66, 'x'));
    // A shorter title after one that was cut shows that no x of the old one stays behind it.
    takeEditedTitle(base.db.workHeader, "Käsespätzle");
    EXPECT_EQ(fieldText(base.db.workHeader.title), "Käsespätzle");
}

}  // namespace
}  // namespace topfland
