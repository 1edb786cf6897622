/*
 * Runs the whole duplicate scan on a database stored in files, with a scripted function in place
 * of the compare dialog. Each call of that function notes what the database buffers hold at that
 * moment and hands back the next prepared answer. The tests fill the database, scan, and then
 * check the pairs shown, the messages of the fake user interface and the titles left in the index.
 * Expected positions are index positions in title order, not the order of adding, and they move up
 * when a recipe is deleted.
 */
#include "core/dupes/duplicate_scan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <ostream>
#include <string>

#include "core/common/fixed_text.h"
#include "core/db/title_index.h"
#include "support/recipe_generator.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::makeRecipe;
using testing::storeTestRecipe;
using testing::TestRecipe;

// What the compare dialog was shown, and the answers it gives in turn ("Weiter" when none
// are left).
struct ScriptedCompare {
    // Comparison takes in both titles and the position. The stream operator lets a failed
    // expectation print the pairs in readable form.
    struct Shown {
        std::string first;   // title in workHeader
        std::string second;  // title key at comparePos
        std::int32_t comparePos;
        bool operator==(const Shown&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
            return out << "(" << s.first << " | " << s.second << " at " << s.comparePos << ")";
        }
    };

    // The returned function refers to this object and to db, so both must outlive the scan that
    // calls it.
    CompareDialog dialog(Database& db) {
        return [this, &db](CompareKind kind, RecipeParts, std::int32_t comparePos) {
            EXPECT_EQ(kind, CompareKind::scan);
            // The titles are copied into strings because the header and the index block are reused
            // for later pairs and change on deletion.
            shown.push_back({std::string(fieldText(db.workHeader.title)),
                             std::string(fieldText(db.indexBlock[comparePos].titleKey)),
                             comparePos});
            // Row 0 belongs to the recipe only if it has ingredients. An empty string is noted
            // otherwise, so firstRows keeps one element per call and lines up with shown.
            firstRows.push_back(db.workHeader.ingredientCount > 0
                                    ? std::string(fieldText(db.currentRows[0].text))
                                    : std::string());
            firstTexts.emplace_back(db.workText.data());
            if (answers.empty())
                return CompareResult::skip;
            const CompareResult answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }

    // Consumed from the front, one answer per call; answers left over would carry into a second
    // scan.
    std::deque<CompareResult> answers;
    // Grows over several scans, which is why tests that scan twice clear it in between.
    std::vector<Shown> shown;
    std::vector<std::string> firstRows;
    std::vector<std::string> firstTexts;
};

class DuplicateScan : public ::testing::Test {
  protected:
    void add(const TestRecipe& recipe) { storeTestRecipe(base.db, recipe); }

    // A pasta recipe under another title, its rows in another order.
    TestRecipe pasta(const char* title, const char* text = "Kochen.") {
        // These recipes share their four rows and differ in title and text, so they count as
        // similar as long as the text is left out of the comparison.
        return makeRecipe(title,
                          {{"Spaghetti", 500, "g"},
                           {"Tomaten, gehackt", 1, "Dose"},
                           {"Knoblauchzehen", 2},
                           {"Basilikum", 1, "Bund"}},
                          text);
    }
    TestRecipe soup(const char* title) {
        // Has four rows like pasta, so the row-count rule cannot keep the two kinds apart; their
        // letters have to.
        return makeRecipe(
            title,
            {{"Linsen", 250, "g"}, {"Suppengrün", 1, "Bund"}, {"Wiener Würstchen", 4}, {"Essig"}});
    }

    std::vector<std::string> keys() {
        // Loads the index again first, so the result shows what was stored and not what the scan
        // left in memory. lastEntry is the last valid position, hence the inclusive loop.
        loadIndex(base.db);
        std::vector<std::string> result;
        for (std::int32_t k = 0; k <= base.db.lastEntry; ++k)
            result.push_back(base.keyAt(k));
        return result;
    }

    void scan() { duplicateScan(base.db, settings, compare.dialog(base.db)); }

    testing::TestDatabase base;
    Settings settings;
    ScriptedCompare compare;
};

TEST_F(DuplicateScan, OffersSimilarRecipesAndEndsWithItsMessage) {
    // In title order Anna's Nudeln is 0, Bohnensuppe 1, Carlas Spaghetti 2 and Dicke Suppe 3,
    // which gives the compare positions 2 and 3 below.
    add(pasta("Anna's Nudeln", "Nudeln kochen."));
    add(soup("Bohnensuppe"));
    add(pasta("Carlas Spaghetti"));
    add(soup("Dicke Suppe"));
    base.db.workHeader.rating = 4;  // a search criterion left behind
    scan();

    const std::vector<ScriptedCompare::Shown> expected = {
        {"Anna's Nudeln", "Carlas Spaghetti", 2},
        {"Bohnensuppe", "Dicke Suppe", 3},
    };
    EXPECT_EQ(compare.shown, expected);
    EXPECT_EQ(compare.firstRows[0], "Spaghetti");
    // The two pasta texts differ, so this proves that workText holds the text of the first recipe
    // of the pair.
    EXPECT_EQ(compare.firstTexts[0], "Nudeln kochen.");
    ASSERT_EQ(base.fake.ui.messages.size(), 1u);
    EXPECT_EQ(base.fake.ui.messages[0].text, "Vergleich beendet !");
    EXPECT_EQ(base.fake.ui.messages[0].kind, MessageKind::warning);
    // The scan uses workHeader for the first recipe, and it must be empty afterwards: neither the
    // old criterion nor the last title may remain.
    EXPECT_EQ(base.db.workHeader.rating, 0);
    EXPECT_EQ(base.db.workHeader.title[0], 0);
    EXPECT_EQ(keys().size(), 4u);
}

TEST_F(DuplicateScan, DamagedRecordIsReportedAndLeftOut) {
    add(pasta("A"));
    add(pasta("B"));
    add(pasta("C"));
    // The index is needed in memory to learn where the record of B begins in the data file.
    loadIndex(base.db);
    const std::string path = base.folder.file(kDataFileName);
    std::vector<unsigned char> bytes = testing::readWholeFile(path);
    const std::int32_t huge = 70000;  // a block length no record can have
    // Overwrites the first four bytes of that one record, so A and C stay readable.
    std::memcpy(&bytes[static_cast<std::size_t>(base.db.indexBlock[1].dataOffset)], &huge, 4);
    testing::writeWholeFile(path, bytes);
    scan();

    // B is left out of the comparison but keeps its index entry, so C is still at position 2.
    EXPECT_EQ(compare.shown, (std::vector<ScriptedCompare::Shown>{{"A", "C", 2}}));
    ASSERT_EQ(base.fake.ui.messages.size(), 2u);
    EXPECT_NE(base.fake.ui.messages[0].text.find("\"B\" ist beschädigt"), std::string::npos);
    EXPECT_EQ(base.fake.ui.messages[1].text, "Vergleich beendet !");
}

TEST_F(DuplicateScan, MissingDataFileIsToldOnceAndEndsTheScan) {
    add(pasta("A"));
    add(pasta("B"));
    std::filesystem::remove(base.folder.file(kDataFileName));
    scan();

    EXPECT_TRUE(compare.shown.empty());
    // B could not be read either. One damage message plus the closing one shows that the scan
    // gives up after the first failure instead of reporting each recipe.
    ASSERT_EQ(base.fake.ui.messages.size(), 2u);
    EXPECT_NE(base.fake.ui.messages[0].text.find("\"A\" ist beschädigt"), std::string::npos);
    EXPECT_EQ(base.fake.ui.messages[1].text, "Vergleich beendet !");
}

TEST_F(DuplicateScan, DeletingGoesOnWithTheRecipeThatMovedUp) {
    add(pasta("A"));
    add(pasta("B"));
    add(pasta("C"));
    add(pasta("D"));
    add(pasta("E"));
    // Deleting B moves C to 1 and D to 2. Deleting A then leaves C, D, E at 0, 1, 2, so the scan
    // continues with C as first recipe. The last two pairs find the script empty and are skipped.
    compare.answers = {CompareResult::keepFirst,    // (A, B): "2. Rezept löschen"
                       CompareResult::skip,         // (A, C)
                       CompareResult::deleteFirst,  // (A, D): "1. Rezept löschen"
                       CompareResult::skip};        // (C, D), now first
    scan();
    const std::vector<ScriptedCompare::Shown> expected = {
        {"A", "B", 1}, {"A", "C", 1}, {"A", "D", 2}, {"C", "D", 1}, {"C", "E", 2}, {"D", "E", 2},
    };
    EXPECT_EQ(compare.shown, expected);
    EXPECT_EQ(keys(), (std::vector<std::string>{"C", "D", "E"}));
}

TEST_F(DuplicateScan, AbortKeepsWhatWasDeletedAndStops) {
    add(pasta("A"));
    add(pasta("B"));
    add(pasta("C"));
    compare.answers = {CompareResult::keepFirst, CompareResult::abort};
    scan();
    EXPECT_EQ(compare.shown.size(), 2u);
    // B was deleted as soon as the first answer came; the abort on (A, C) does not bring it back.
    EXPECT_EQ(keys(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(base.fake.ui.messages.back().text, "Vergleich beendet !");
}

TEST_F(DuplicateScan, PreparationTextCountsWhenTheSettingSaysSo) {
    add(pasta("A", "Die Nudeln in Salzwasser kochen."));
    add(pasta("B", "Zwiebeln rösten, mit Wein ablöschen, lange schmoren."));
    // The rows are equal, so without the text the two match. With it, the different wording takes
    // them over the limit.
    settings.compareWithText = 0;
    scan();
    EXPECT_EQ(compare.shown.size(), 1u);
    settings.compareWithText = 1;
    compare.shown.clear();
    scan();
    EXPECT_TRUE(compare.shown.empty());
}

TEST_F(DuplicateScan, RowCountsAndLimitDecide) {
    const auto rows = [](const char* title, int count) {
        TestRecipe recipe = makeRecipe(title, {});
        for (int k = 0; k < count; ++k)
            recipe.rows.push_back(testing::makeRow({"Mehl"}));
        // Set by hand, because the rows were added after makeRecipe had built the header from an
        // empty list.
        recipe.header.ingredientCount = count;
        return recipe;
    };
    add(rows("Fuenf", 5));
    add(rows("Sieben", 7));
    add(rows("Acht", 8));
    add(rows("Eins", 1));
    add(rows("Eins auch", 1));
    scan();
    // Positions: Acht 0, Eins 1, Eins auch 2, Fuenf 3, Sieben 4.
    const std::vector<ScriptedCompare::Shown> expected = {
        {"Acht", "Sieben", 4},
        {"Fuenf", "Sieben", 4},
    };
    EXPECT_EQ(compare.shown, expected);

    compare.shown.clear();
    // Lets the recipes with one row take part, so the limit of 0 alone has to rule out the pairs.
    settings.minRowsForCompare = 1;
    settings.duplicateLimit = 0.0f;
    scan();
    EXPECT_TRUE(compare.shown.empty());
}

TEST_F(DuplicateScan, UnmarkedRecipesStartNoPairs) {
    add(pasta("A"));
    add(pasta("B"));
    add(pasta("C"));
    loadIndex(base.db);
    // Clears just this bit. C stays marked but is last, so it has no later recipe to be paired
    // with.
    base.db.indexBlock[0].flags &= ~marked;
    base.db.indexBlock[1].flags &= ~marked;
    writeIndex(base.db);
    scan();
    EXPECT_TRUE(compare.shown.empty());
    base.db.indexBlock[1].flags |= marked;
    writeIndex(base.db);
    scan();
    EXPECT_EQ(compare.shown, (std::vector<ScriptedCompare::Shown>{{"B", "C", 2}}));
}

TEST_F(DuplicateScan, EscStopsEitherPhaseAndStillEndsWithTheMessage) {
    // Numbers from 1000 to 1149 have equal length, so title order is also number order.
    for (int k = 0; k < 150; ++k)
        add(pasta(("Rezept " + std::to_string(1000 + k)).c_str()));
    base.fake.ui.cancelAtTick = 50;  // half-way through reading the recipes
    scan();
    EXPECT_TRUE(compare.shown.empty());
    // Ticks 0 to 50: the tick that cancels is recorded as well.
    EXPECT_EQ(base.fake.ui.ticks.size(), 51u);
    EXPECT_EQ(base.fake.ui.messages.back().text, "Vergleich beendet !");

    base.fake.ui.ticks.clear();
    base.fake.ui.cancelAtTick = 101 + 2;  // reading draws 0..100 %, then 0, 1 and 2 %
    scan();
    // 101 ticks for reading plus three for comparing. The third of these cancels, before the third
    // recipe is offered with anything.
    EXPECT_EQ(base.fake.ui.ticks.size(), 104u);
    EXPECT_EQ(compare.shown.size(), 149u + 148u);  // the first two recipes' pairs
    // The messages were not cleared between the scans, so this is one closing message for each.
    EXPECT_EQ(base.fake.ui.messages.size(), 2u);
}

TEST_F(DuplicateScan, EmptyDatabaseOnlySaysItIsDone) {
    scan();
    EXPECT_TRUE(compare.shown.empty());
    ASSERT_EQ(base.fake.ui.messages.size(), 1u);
    EXPECT_EQ(base.fake.ui.messages[0].text, "Vergleich beendet !");
}

}  // namespace
}  // namespace topfland
