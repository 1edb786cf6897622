/*
 * Checks the changes made to all marked recipes at once: keywords, other header fields, capital
 * titles and umlauts. The fixture stores marked recipes, a test runs a change over them, and the
 * results are read back through a second database object, so only what reached the files counts.
 * The pure helpers changedKeywords and convertUmlauts are also tested on their own. The number of
 * stored recipes is checked along with the contents, because storing can move entries while the
 * walk is under way.
 */
#include "core/edit/marked_changes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/common/german_capitals.h"
#include "core/common/letter_case.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/speech/umlaut_converter.h"
#include "core/speech/umlaut_words.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::readWholeFile;
using testing::TestDatabase;

// An empty oldKeyword means that newKeyword is appended; an empty newKeyword means that the old
// item is removed.
struct KeywordCase {
    const char* keywords;
    const char* oldKeyword;
    const char* newKeyword;
    const char* expected;
};

TEST(ChangedKeywords, ReplacesRemovesOrAddsOneItem) {
    const KeywordCase cases[] = {
        {"Brot, Kuchen", "Brot", "Brote", "Brote, Kuchen"},
        {"Kuchen,Brot", "Brot", "Brote", "Kuchen, Brote"},
        {"Brotaufstrich", "Brot", "Brote", "Brotaufstrich"},
        {"BROT,  Kuchen", "Brot", "Brote", "Brote, Kuchen"},  // items equal without case
        {"Brot, Kuchen", "Brot", "", "Kuchen"},
        {"Kuchen, Brot", "Brot", "", "Kuchen"},
        {"Brot", "Brot", "", ""},
        {"Kuchen", "", "Vegetarisch", "Kuchen, Vegetarisch"},
        // Added to an empty list the keyword stands alone, without a comma before it.
        {"", "", "Vegetarisch", "Vegetarisch"},
        {"Kuchen", "", "", "Kuchen"},
    };
    for (const KeywordCase& c : cases)
        EXPECT_EQ(changedKeywords(c.keywords, c.oldKeyword, c.newKeyword), c.expected)
            << '"' << c.keywords << "\" " << c.oldKeyword << " -> " << c.newKeyword;

    // Results are cut to 99 characters. 95 letters and ", Vegetarisch" would make 108, so only ",
    // Ve" is left of the addition; with "Brote, " in front the list would have 102, and its last
    // three letters go.
    const std::string full(95, 'k');
    EXPECT_EQ(changedKeywords(full, "", "Vegetarisch"), (full + ", Vegetarisch").substr(0, 99));
    EXPECT_EQ(changedKeywords("Brot, " + full, "Brot", "Brote"), ("Brote, " + full).substr(0, 99));
}

// Recipes with keywords; each is stored marked, in cookbook 0.
class MarkedChanges : public ::testing::Test {
  protected:
    std::int32_t add(const std::string& title, const std::string& keywords,
                     const std::string& text = "Backen.") {
        RecipeHeader header{};
        setFieldText(header.title, title);
        setFieldText(header.keywords, keywords);
        setFieldText(header.category, "Kuchen");
        setFieldText(header.author, "Anna");
        setFieldText(header.date, "01.02.2003");
        // The buffer has the full record size although the text is short; the text is copied with
        // its terminating zero.
        std::vector<char> buffer(kMaxRecordSize);
        std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
        // Clears what the database holds of an earlier recipe, so that neither its flags nor its
        // picture path is stored with this one.
        t.db.currentEntry = IndexEntry{};
        t.db.currentPicturePath.fill(0);
        std::int32_t position = 0;
        EXPECT_TRUE(storeRecipe(t.db, {header, t.db.currentRows.data(), buffer.data()}, position,
                                true, t.db.currentEntry.cookbook));
        return position;
    }

    void unmark(const std::string& title) {
        std::int32_t position = 0;
        RecipeHeader header{};
        setFieldText(header.title, title);
        ASSERT_TRUE(findTitle(t.db, header, position));
        // The mark is a flag of the index entry, so the record itself is not touched.
        t.db.indexBlock[static_cast<std::size_t>(position)].flags &= ~marked;
        writeIndex(t.db);  // as choosing a cookbook writes its marks
    }

    // The recipes as another instance reads them from the files: title -> header.
    std::vector<RecipeHeader> stored() {
        // A separate object with its own index: a change that was made only in the memory of t.db
        // would not show up here.
        Database other(t.fake.platform, t.folder.path());
        EXPECT_TRUE(loadIndex(other));
        std::vector<RecipeHeader> headers;
        for (std::int32_t n = 0; n <= other.lastEntry; ++n) {
            RecipeHeader header{};
            EXPECT_TRUE(
                readRecipe(other, header, other.currentRows.data(), n, ReadMode::wholeRecord));
            headers.push_back(header);
        }
        return headers;
    }

    RecipeHeader storedRecipe(const std::string& title) {
        // Compares the exact title of the header, not the index key, and takes the first match. If
        // there is none, the test is marked as failed and goes on with an empty header.
        for (const RecipeHeader& header : stored())
            if (fieldText(header.title) == title)
                return header;
        ADD_FAILURE() << title << " not stored";
        return {};
    }

    // Serves to show that recipes were really stored again, as each store makes the data file
    // longer.
    std::size_t dataFileSize() const { return readWholeFile(t.db.pathOf(kDataFileName)).size(); }

    TestDatabase t;
};

// Choosing the recipes and changing the list follow different rules. A recipe is taken when its
// keywords contain the text in this exact spelling, but only a whole item is replaced. Leberwurst
// is therefore stored and counted although its list stays the same.
TEST_F(MarkedChanges, KeywordChangeFollowsTheItemsAndTheExactSpelling) {
    add("Bauernbrot", "Brot, Kuchen");
    add("Fladen", "Kuchen,Brot");
    add("Leberwurst", "Brotaufstrich");
    add("Semmel", "brot");
    add("Stuten", "Brot");
    unmark("Stuten");
    const std::size_t before = dataFileSize();

    // Bauernbrot, Fladen and Leberwurst hold "Brot"; "brot" does not.
    EXPECT_EQ(replaceKeywordInMarked(t.db, "Brot", "Brote").stored, 3);

    EXPECT_EQ(fieldText(storedRecipe("Bauernbrot").keywords), "Brote, Kuchen");
    EXPECT_EQ(fieldText(storedRecipe("Fladen").keywords), "Kuchen, Brote");
    EXPECT_EQ(fieldText(storedRecipe("Leberwurst").keywords), "Brotaufstrich");
    EXPECT_EQ(fieldText(storedRecipe("Semmel").keywords), "brot");
    EXPECT_EQ(fieldText(storedRecipe("Stuten").keywords), "Brot");  // not marked
    EXPECT_EQ(fieldText(storedRecipe("Bauernbrot").author), "Anna");
    EXPECT_GT(dataFileSize(), before);
    // Turbo mode must be off again after the walk, here and after an abort.
    EXPECT_FALSE(t.db.turboMode);
    // The walk goes down from the last of the five positions: 100 - (n + 1) * 100 / 5.
    EXPECT_EQ(t.fake.ui.ticks, (std::vector<int>{0, 20, 40, 60, 80}));
}

TEST_F(MarkedChanges, EmptyOldKeywordAppendsToEveryMarkedRecipe) {
    add("Apfelkuchen", "Kuchen");
    add("Brot", "");
    // An empty old keyword leaves no recipe out, not even Brot, whose keyword list is empty.
    EXPECT_EQ(replaceKeywordInMarked(t.db, "", "Vegetarisch").stored, 2);
    EXPECT_EQ(fieldText(storedRecipe("Apfelkuchen").keywords), "Kuchen, Vegetarisch");
    EXPECT_EQ(fieldText(storedRecipe("Brot").keywords), "Vegetarisch");
}

TEST_F(MarkedChanges, OnlyTheFieldsGivenAreSet) {
    add("Apfelkuchen", "Kuchen, Obst");
    add("Brot", "Brot");
    unmark("Brot");
    // An empty field means "leave as it is", so this call cannot be used to clear a field; only
    // the date is set.
    EXPECT_EQ(changeMarkedRecipes(
                  t.db, {.keywords = {}, .category = {}, .author = {}, .date = "24.12.2026"})
                  .stored,
              1);
    RecipeHeader apple = storedRecipe("Apfelkuchen");
    EXPECT_EQ(fieldText(apple.date), "24.12.2026");
    EXPECT_EQ(fieldText(apple.keywords), "Kuchen, Obst");
    EXPECT_EQ(fieldText(apple.category), "Kuchen");
    EXPECT_EQ(fieldText(apple.author), "Anna");
    EXPECT_EQ(fieldText(storedRecipe("Brot").date), "01.02.2003");

    // Keywords given replace the whole list; texts are cut to their fields.
    const std::string longAuthor(60, 'a');
    EXPECT_EQ(changeMarkedRecipes(
                  t.db, {.keywords = "Backen", .category = {}, .author = longAuthor, .date = {}})
                  .stored,
              1);
    apple = storedRecipe("Apfelkuchen");
    EXPECT_EQ(fieldText(apple.keywords), "Backen");
    // The author field holds 39 characters and its terminating zero, so 21 of the 60 letters are
    // cut.
    EXPECT_EQ(fieldText(apple.author), longAuthor.substr(0, 39));
}

// A stored recipe may come to stand elsewhere in the index (capitals sort before small
// letters; recipes of one title share a key): each marked recipe must still be changed
// exactly once, and none be passed over.
TEST_F(MarkedChanges, EveryMarkedRecipeIsChangedOnceWhenEntriesMove) {
    // Nine recipes share one title and key; the number in the keywords is all that tells them
    // apart.
    for (int n = 0; n < 9; ++n)
        add("Brot", "Brot, " + std::to_string(n));
    add("Käsekuchen", "Kuchen");
    add("apfel", "");
    add("zitrone", "");
    // The three other titles change their spelling too: nine Brot and three more make 12.
    EXPECT_EQ(upperCaseMarkedTitles(t.db).stored, 12);
    std::vector<std::string> keywords;
    for (const RecipeHeader& header : stored()) {
        EXPECT_EQ(fieldText(header.title), germanCapitals(fieldText(header.title)));
        keywords.emplace_back(fieldText(header.keywords));
    }
    EXPECT_EQ(keywords.size(), 12u);
    EXPECT_EQ(fieldText(storedRecipe("KÄSEKUCHEN").keywords), "Kuchen");

    // Only titles were put in capitals, so the keywords still contain "Brot" and the nine recipes
    // are found by it.
    EXPECT_EQ(replaceKeywordInMarked(t.db, "Brot", "Brote").stored, 9);
    for (const RecipeHeader& header : stored())
        EXPECT_EQ(fieldText(header.keywords).find("Brote, Brote"), std::string_view::npos);
    std::size_t changed = 0;
    for (const RecipeHeader& header : stored())
        changed += fieldText(header.keywords).starts_with("Brote, ");
    // Counting the changed lists shows that none was passed over; the count returned above could
    // also come from storing one recipe twice.
    EXPECT_EQ(changed, 9u);
}

TEST_F(MarkedChanges, EscStopsTheWalkAndKeepsWhatWasDone) {
    add("Apfelkuchen", "Brot");
    add("Brot", "Brot");
    add("Zopf", "Brot");
    // The walk goes from the last position down, so Zopf is already changed when the tick for Brot
    // cancels it.
    t.fake.ui.cancelAtTick = 1;  // Esc during the second recipe's tick
    const MarkedWalk walk = replaceKeywordInMarked(t.db, "Brot", "Brote");
    EXPECT_EQ(walk.stored, 1);
    EXPECT_EQ(stoppedWalkText(walk), "1 von 3 Rezepten geändert, dann abgebrochen");
    // A walk that was not stopped gives an empty text, so there is nothing to show.
    EXPECT_EQ(stoppedWalkText({.stored = 3, .marked = 3, .stopped = false}), "");
    EXPECT_EQ(fieldText(storedRecipe("Zopf").keywords), "Brote");
    EXPECT_EQ(fieldText(storedRecipe("Brot").keywords), "Brot");
    EXPECT_FALSE(t.db.turboMode);
}

const UmlautWords& words() {
    // Built on first use and kept, so the tests that convert with the real words share one table.
    static const UmlautWords table(builtInUmlautWords());
    return table;
}

// Converts in place: the same buffer is source and target, and maxLength limits what may be
// written.
const TextConverter realConverter = [](char* text, std::int32_t maxLength) {
    convertUmlautsBounded(words(), text, text, maxLength);
};

TEST_F(MarkedChanges, UmlautsOfFieldsRowsSectionsAndText) {
    RecipeHeader header{};
    setFieldText(header.title, "Kaesekuchen");
    setFieldText(header.keywords, "Kuchen, Kaese");
    setFieldText(header.servings, "1 Springform (26 cm)");
    setFieldText(header.date, "Suesse");  // date and rating are no text to convert
    header.ingredientCount = 3;
    auto& rows = t.db.currentRows;
    setFieldText(rows[0].text, "Quark oder Kaese");
    setFieldText(rows[0].section,
                 "---------------------------FUER DEN BODEN---------------------------");
    // A section line of dashes alone has no title to convert or centre and must keep its 42
    // dashes.
    setFieldText(rows[1].section, "------------------------------------------");
    setFieldText(rows[2].text, "Oel");
    // ingredientCount is 3, so row 3 is left over from something else and must not be converted.
    setFieldText(rows[3].text, "Kaese");  // beyond the count
    std::strcpy(t.db.recordBuffer.data(), "Die Kaesemasse in die Form giessen.");

    convertUmlauts(t.db, header, realConverter);

    EXPECT_EQ(fieldText(header.title), "Käsekuchen");
    EXPECT_EQ(fieldText(header.keywords), "Kuchen, Käse");
    EXPECT_EQ(fieldText(header.date), "Suesse");
    EXPECT_EQ(fieldText(rows[0].text), "Quark oder Käse");
    // In capitals again, umlauts too, centred anew.
    EXPECT_EQ(fieldText(rows[0].section),
              std::string(25, '-') + "FÜR DEN BODEN" + std::string(25, '-'));
    EXPECT_EQ(fieldText(rows[1].section), std::string(42, '-'));
    EXPECT_EQ(fieldText(rows[2].text), "Öl");
    EXPECT_EQ(fieldText(rows[3].text), "Kaese");
    EXPECT_STREQ(t.db.recordBuffer.data(), "Die Käsemasse in die Form gießen.");
}

// Whatever the converter writes, it is told the field's size: neither the neighbouring
// fields nor the end of the text buffer are touched.
TEST_F(MarkedChanges, ConverterIsNeverGivenMoreThanTheField) {
    const TextConverter fillsAll = [](char* text, std::int32_t maxLength) {
        // Writes all maxLength characters and a zero behind them, the most a converter may do. A
        // field of N bytes must therefore be announced as N - 1, or the zero would fall into the
        // next field.
        std::memset(text, 'x', static_cast<std::size_t>(maxLength));
        text[maxLength] = 0;
    };
    RecipeHeader header{};
    setFieldText(header.date, "24.12.2026");
    header.rating = 3;
    header.ingredientCount = 1;
    IngredientLine& row = t.db.currentRows[0];
    row.quantity = 2;
    setFieldText(row.unit, "g");
    setFieldText(row.section, "--- A ---");
    // Fills the text buffer without any terminating zero, so the conversion cannot rely on finding
    // an end inside it.
    t.db.recordBuffer.assign(kMaxRecordSize, 'y');

    convertUmlauts(t.db, header, fillsAll);

    EXPECT_EQ(fieldText(header.date), "24.12.2026");
    EXPECT_EQ(int{header.rating}, 3);
    // The lengths 67, 39 and 49 are the sizes of the fields less one byte for the zero.
    EXPECT_EQ(fieldText(header.title), std::string(67, 'x'));
    EXPECT_EQ(fieldText(header.servings), std::string(39, 'x'));
    EXPECT_EQ(fieldText(row.text), std::string(49, 'x'));
    EXPECT_EQ(fieldText(row.unit), "g");
    EXPECT_EQ(row.section[77], 0);
    // The last byte of the buffer must be the terminating zero, even though the text before it
    // uses all the room.
    EXPECT_EQ(t.db.recordBuffer[kMaxRecordSize - 1], 0);
}

TEST_F(MarkedChanges, UmlautsOfAllMarkedAndOfTheShownRecipe) {
    add("Kaesekuchen", "Kaese", "Mit Kaese backen.");
    add("Strassenbrot", "Brot");
    unmark("Strassenbrot");
    // Strassenbrot is not marked and so is neither converted nor counted.
    EXPECT_EQ(convertUmlautsOfMarked(t.db, &realConverter).stored, 1);
    EXPECT_EQ(fieldText(storedRecipe("Käsekuchen").keywords), "Käse");
    EXPECT_EQ(fieldText(storedRecipe("Strassenbrot").keywords), "Brot");

    // Without the converter the marked recipes are stored again as they are.
    const std::size_t before = dataFileSize();
    EXPECT_EQ(convertUmlautsOfMarked(t.db, nullptr).stored, 1);
    EXPECT_GT(dataFileSize(), before);
    EXPECT_EQ(fieldText(storedRecipe("Käsekuchen").keywords), "Käse");

    // The shown recipe: stored, and shown from its new place with its text read back.
    RecipeHeader header{};
    setFieldText(header.title, "Strassenbrot");
    // The position found goes straight into currentPos, which makes this the shown recipe. It has
    // no mark, and converting the shown recipe does not need one.
    ASSERT_TRUE(findTitle(t.db, header, t.db.currentPos));
    ASSERT_TRUE(convertUmlautsOfShown(t.db, realConverter));
    EXPECT_EQ(fieldText(t.db.currentHeader.title), "Straßenbrot");
    // The title now has the sharp s, while the index key still spells it "ss".
    EXPECT_EQ(t.keyAt(t.db.currentPos), "Strassenbrot");
    // The text is the default of add(), which shows that the buffer holds this recipe again after
    // storing.
    EXPECT_STREQ(t.db.recordBuffer.data(), "Backen.");
    EXPECT_EQ(fieldText(storedRecipe("Straßenbrot").title), "Straßenbrot");
}

}  // namespace
}  // namespace topfland
