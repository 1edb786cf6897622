/*
 * Checks the Meal-Master text made from recipes, first as single blocks and then as whole exports.
 * appendMealMasterBlock is driven through block, which splits its output into lines, so most tests
 * compare by line index: 0 is the header line, 2 the title, 3 the categories, 4 the yield, and
 * rows begin at 6. The three forms differ in what they cut and wrap, and one test sends a block
 * back through importMealMaster to prove that the text survives. The MealMasterExport tests write
 * three stored recipes to disk and look at the titles, the ticks and the return value.
 */
#include "core/exchange/meal_master_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/exchange/meal_master_reader.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

using testing::ingredient;
using testing::recipeHeader;

constexpr const char* kHeaderLine = "MMMMM----- Meal-Master Format (Topfland, V3.62) -----";

std::vector<std::string> block(const RecipeHeader& header, const std::vector<IngredientLine>& rows,
                               const char* text, MealMasterForm form = MealMasterForm::file) {
    // The writer gets the rows as a bare pointer, so the count in the header is its only measure
    // of how many to read. Setting it from the vector keeps the two in step.
    RecipeHeader counted = header;
    counted.ingredientCount = static_cast<std::int32_t>(rows.size());
    std::string out;
    appendMealMasterBlock(out, counted, rows.data(), text, form);
    EXPECT_TRUE(out.ends_with("MMMMM\r\n"));
    return testing::splitCrLf(out);
}

// The lines that show the rows: from the first after the blank line behind "Yield:".
std::vector<std::string> rowLines(const std::vector<IngredientLine>& rows) {
    // Six lines come before the rows, the last of them blank, and two after them: a blank line and
    // the end marker. This holds only for an empty text and a header without author, date or
    // rating.
    const std::vector<std::string> lines = block(recipeHeader("T"), rows, "");
    return {lines.begin() + 6, lines.end() - 2};
}

// Author and date come behind the text as field lines, not in the head of the block. A rating of 0
// gets no line, and 0.5 is written as 1/2.
TEST(MealMasterWriter, WorkedExampleLineByLine) {
    RecipeHeader header = recipeHeader("Apfelkuchen", "Kuchen", "Obst", "4 Portionen");
    setFieldText(header.author, "Redaktion");
    setFieldText(header.date, "01.02.2003");
    const std::vector<std::string> expected = {
        kHeaderLine,
        "",
        "     Title: Apfelkuchen",
        "Categories: Kuchen, Obst",
        "     Yield: 4 Portionen",
        "",
        "      1 c  Milch",
        "    1/2 ts Salz",
        "",
        "Verrühren.",
        ":Erfasser       : Redaktion",
        ":Datum          : 01.02.2003",
        "MMMMM",
    };
    EXPECT_EQ(
        block(header,
              {ingredient(1, "c", "Tasse/n", "Milch"), ingredient(0.5, "ts", "Teel.", "Salz")},
              "Verrühren."),
        expected);
}

// Servings are written only if they begin with a number; "ca. 4" and an empty field both become "1
// Portion". The category line takes five names, so four keywords fit behind the category and Fest
// is dropped. Keywords are split and joined anew, which puts a blank after the comma in
// "Obst,Backen". The title ends after 60 characters.
TEST(MealMasterWriter, HeaderFields) {
    struct Case {
        RecipeHeader header;
        // Index into the lines from block: 2 for the title, 3 for the categories, 4 for the yield.
        int line;
        const char* expected;
    } cases[] = {
        {recipeHeader("T", "", "", "ca. 4"), 4, "     Yield: 1 Portion"},
        {recipeHeader("T", "", "", ""), 4, "     Yield: 1 Portion"},
        {recipeHeader("T", "", "", "12 Stück"), 4, "     Yield: 12 Stück"},
        {recipeHeader("T", "Kuchen", "Obst, Backen, Sommer, Party, Fest"), 3,
         "Categories: Kuchen, Obst, Backen, Sommer, Party"},
        {recipeHeader("T", "Kuchen", ""), 3, "Categories: Kuchen"},
        {recipeHeader("T", "", "Obst,Backen"), 3, "Categories: Obst, Backen"},
        {recipeHeader("T", "", ""), 3, "Categories: "},
        {recipeHeader("Ein sehr langer Titel, der über sechzig Zeichen hinausgeht und dann"), 2,
         "     Title: Ein sehr langer Titel, der über sechzig Zeichen hinausgeht u"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(block(c.header, {}, "")[c.line], c.expected);
    }
}

TEST(MealMasterWriter, ClipboardFormJoinsWithABlankAndWritesTheBlankLine) {
    const std::vector<std::string> lines =
        block(recipeHeader("T", "Kuchen", "Obst"), {}, "", MealMasterForm::clipboard);
    EXPECT_EQ(lines[3], "Categories: Kuchen, Obst");
    const std::vector<std::string> tail(lines.end() - 3, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"", "", "MMMMM"}));
    // The file form writes only the line end after the empty text.
    const std::vector<std::string> fileLines = block(recipeHeader("T"), {}, "");
    EXPECT_EQ(fileLines[fileLines.size() - 2], "");
    EXPECT_EQ(fileLines[fileLines.size() - 3], "");  // the blank line behind "Yield:"
    // Eight lines are the six up to the blank one behind "Yield:", one more blank line and the end
    // marker.
    EXPECT_EQ(fileLines.size(), 8u);
}

// A word of 100 letters has no blank to break at, so it is cut hard, with 77 letters on the first
// line in a file and 76 on the clipboard. Without rows the text begins at index 7.
TEST(MealMasterWriter, TextIsWrappedAtSeventySixInFilesAndSeventyFiveOnTheClipboard) {
    const std::string text(100, 'a');
    const auto fileLines = block(recipeHeader("T"), {}, text.c_str());
    EXPECT_EQ(fileLines[7], std::string(77, 'a'));
    const auto clipLines = block(recipeHeader("T"), {}, text.c_str(), MealMasterForm::clipboard);
    EXPECT_EQ(clipLines[7], std::string(76, 'a'));
}

// The quantity is set to the right in seven columns, but a longer one is written whole and pushes
// the rest along, as 1234567890 does. A quantity of 0 leaves all eleven columns before the text
// blank. Long texts break at a blank: after "und" the line holds 26 characters, and " in" would
// make 29. A single long word is cut after 27 letters. The rest follows on a line with "- ", the
// form the reader takes for a continuation row.
TEST(MealMasterWriter, RowLines) {
    struct Case {
        IngredientLine row;
        std::vector<std::string> lines;
    } cases[] = {
        {ingredient(0, " ", " ", "Salz"), {"           Salz"}},
        {ingredient(0, "", "", "Salz"), {"           Salz"}},
        {ingredient(250.5, "g", "g", "Mehl"), {"  250.5 g  Mehl"}},
        {ingredient(1234567890, "g", "g", "Mehl"), {"1234567890 g  Mehl"}},
        {ingredient(0.75, "l", "l", "Wasser"), {"   0.75 l  Wasser"}},
        {ingredient(2, "x", "pro Rezept", "Eier"), {"      2 x  Eier"}},
        {ingredient(1, "ea", "Stück", "Zwiebeln, fein gehackt und in Ringe geschnitten"),
         {"      1 ea Zwiebeln, fein gehackt und", "           - in Ringe geschnitten"}},
        {ingredient(1, "ea", "Stück", "Donaudampfschifffahrtsgesellschaftskapitän"),
         {"      1 ea Donaudampfschifffahrtsgesel", "           - lschaftskapitän"}},
        {ingredient(1, "g", "g", ""), {"      1 g  "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowLines({c.row}), c.lines) << c.row.text;
}

// A section is written as a line of its own ahead of its row, with MMMMM put in front, which is
// the form the reader turns back into a section. Rows that already begin with a dash get no second
// one.
TEST(MealMasterWriter, ContinuationRowsAndSections) {
    const std::vector<std::string> lines = rowLines({
        ingredient(2, "ea", "Stück", "Zwiebeln"), ingredient(0, "", "", "-fein gehackt"),
        ingredient(0, "", "", "-gesalzen"),
        ingredient(100, "g", "g", "Mehl", "--------------------TEIG--------------------"),
        ingredient(0, "", "", "-gesiebt", "-----"),  // a heading ends the continuation
        ingredient(1, "g", "g", "-Rest"),            // so does a quantity
    });
    const std::vector<std::string> expected = {
        "      2 ea Zwiebeln",  "           -fein gehackt",
        "           -gesalzen", "MMMMM--------------------TEIG--------------------",
        "    100 g  Mehl",      "MMMMM-----",
        "           -gesiebt",  "      1 g  -Rest",
    };
    EXPECT_EQ(lines, expected);
}

// The converter's form keeps what the file form cuts, as the program's reader reads it back.
TEST(MealMasterWriter, CompleteFormKeepsTitleCategoriesServingsAndRowTextsWhole) {
    // These 67 characters would be cut at 60 in the file form.
    const std::string title = "Schwarzwälder Kirschtorte nach Omas Art mit Sahne und Schokolade XL";
    const RecipeHeader header = recipeHeader(
        title.c_str(), "Hauptgericht",
        "Sommer, Winter, Party, Vegetarisch, Schnell, Festtag, Brotzeit, Resteverwertung, Obst",
        "ca. 4 Personen");
    const auto lines = block(
        header, {ingredient(250, "g", "g", "Zwiebeln, fein gehackt und in Ringe geschnitten")}, "",
        MealMasterForm::complete);
    EXPECT_EQ(lines[2], "     Title: " + title);
    // Each line within the 101 characters a reader takes, each beginning with the category.
    EXPECT_EQ(lines[3],
              "Categories: Hauptgericht, Sommer, Winter, Party, Vegetarisch, Schnell, "
              "Festtag, Brotzeit");
    // Adding Resteverwertung to the first line would bring it from 88 to 105 characters, past the
    // 101 allowed, so a new line begins. It repeats the category because the reader takes the
    // first name as the category and not as a keyword.
    EXPECT_EQ(lines[4], "Categories: Hauptgericht, Resteverwertung, Obst");
    EXPECT_EQ(lines[5], "     Yield: ca. 4 Personen");
    EXPECT_EQ(lines[7], "    250 g  Zwiebeln, fein gehackt und in Ringe geschnitten");
}

// Text lines the reader would take for a marker or a field are set in by a blank, which the
// reader takes off again.
TEST(MealMasterWriter, TextLinesThatLookLikeMarkersOrFieldsComeBackAsText) {
    // Taken as they stand, the first line would end the recipe, and the field lines would set a
    // foreign author, a rating of 5 and another date.
    const std::string text =
        "MMMMM\r\n-----\r\n:Erfasser       : Fremder\r\n:Note           : "
        "5\r\n:Datum          : 01.01.2000\r\nEnde.";
    RecipeHeader header = recipeHeader("Probe");
    setFieldText(header.author, "Oma Erna");
    std::string out;
    appendMealMasterBlock(out, header, nullptr, text.c_str(), MealMasterForm::file);
    testing::ImportFixture fx;
    fx.writeImportFile(out);
    importMealMaster(fx.context);
    ASSERT_EQ(fx.count(), 1);
    const RecipeHeader read = fx.readTitle("Probe");
    EXPECT_EQ(fieldText(read.author), "Oma Erna");
    EXPECT_EQ(read.rating, 0);
    EXPECT_EQ(fx.text(), text);
}

// Only a rating is set, so its line follows the text directly, with no empty author or date line
// between.
TEST(MealMasterWriter, AuthorDateAndRatingLines) {
    RecipeHeader header = recipeHeader("T");
    header.rating = 4;
    const auto lines = block(header, {}, "Text.");
    const std::vector<std::string> tail(lines.end() - 3, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Text.", ":Note           : 4", "MMMMM"}));
}

// The three recipes are added in alphabetical order, so index positions 0 to 2 are Apfel, Birne
// and Kirsche. Each uses its title as the text of its single row, which shows whose row was
// written.
class MealMasterExport : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* title : {"Apfel", "Birne", "Kirsche"}) {
            fx.add(recipeHeader(title), {ingredient(1, "c", "Tasse/n", title)}, "Text.");
        }
        path = fx.base.folder.file("EXPORT.MM");
    }
    std::vector<std::string> titlesIn(const std::string& file) {
        std::vector<std::string> titles;
        for (const std::string& line : testing::splitCrLf(testing::readTextFile(file))) {
            // The label with its blanks is 12 characters long, so the title starts at offset 12.
            if (line.starts_with("     Title: "))
                titles.push_back(line.substr(12));
        }
        return titles;
    }
    testing::ImportFixture fx;
    std::string path;
};

TEST_F(MealMasterExport, WritesTheMarkedRecipesInIndexOrder) {
    // The complement is computed as an int and has to be cast back to the 16 bits of the flags.
    fx.base.db.indexBlock[1].flags &= static_cast<std::uint16_t>(~marked);
    ASSERT_TRUE(exportMealMaster(fx.base.db, true, path, kAllMarked));
    EXPECT_EQ(titlesIn(path), (std::vector<std::string>{"Apfel", "Kirsche"}));
    // Progress runs over all index entries, not just the marked ones: 1/3, 2/3 and 3/3 in whole
    // percent, with a tick for the skipped Birne too.
    EXPECT_EQ(fx.ui.ticks, (std::vector<int>{33, 66, 100}));
    EXPECT_FALSE(fx.base.db.turboMode);
}

// A position given in place of kAllMarked picks that one recipe whatever its mark, and no progress
// is shown.
TEST_F(MealMasterExport, OnePositionIsWrittenEvenWhenUnmarked) {
    fx.base.db.indexBlock[1].flags &= static_cast<std::uint16_t>(~marked);
    ASSERT_TRUE(exportMealMaster(fx.base.db, false, path, 1));
    EXPECT_EQ(titlesIn(path), std::vector<std::string>{"Birne"});
    EXPECT_TRUE(fx.ui.ticks.empty());
}

TEST_F(MealMasterExport, EscKeepsTheBlocksWrittenSoFar) {
    testing::writeWholeFile(path, std::string(5000, 'Q'));  // an older, longer file is emptied
    // The second tick comes too late to keep Birne out, so two blocks are written and Kirsche is
    // not. Stopping this way still returns true.
    fx.ui.cancelAtTick = 2;
    ASSERT_TRUE(exportMealMaster(fx.base.db, true, path, kAllMarked));
    EXPECT_EQ(titlesIn(path), (std::vector<std::string>{"Apfel", "Birne"}));
    EXPECT_EQ(testing::readTextFile(path).find('Q'), std::string::npos);
}

// The folder FEHLT does not exist. The export shows no message of its own, so the false result is
// all a caller has to go by.
TEST_F(MealMasterExport, AFileThatCannotBeCreatedWritesNothing) {
    EXPECT_FALSE(exportMealMaster(fx.base.db, true, fx.base.folder.file("FEHLT/EXPORT.MM"), -1));
    EXPECT_TRUE(fx.ui.messages.empty());
}

TEST_F(MealMasterExport, ClipboardTextOfTheShownRecipe) {
    fx.base.read(2);
    // copyMealMasterText is given no position; it works on the recipe loaded in the database, so
    // currentHeader has to be set to match it first.
    fx.base.db.currentHeader = fx.base.read(2);
    const std::vector<std::string> lines = testing::splitCrLf(copyMealMasterText(fx.base.db));
    EXPECT_EQ(lines[2], "     Title: Kirsche");
    EXPECT_EQ(lines[6], "      1 c  Kirsche");
    EXPECT_EQ(lines[8], "Text.");
}

}  // namespace
}  // namespace topfland
