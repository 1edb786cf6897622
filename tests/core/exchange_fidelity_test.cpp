// Lines of real archives that used to come back changed after an export and a new import,
// or were read into the wrong place: text that looks like rows, indented text, amounts,
// ranges, continuation lines, set-in blocks, fractions, control characters and long lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/exchange/bs_reader.h"
#include "core/exchange/bs_writer.h"
#include "core/exchange/meal_master_reader.h"
#include "core/exchange/meal_master_writer.h"
#include "core/exchange/rezkonv_reader.h"
#include "core/exchange/rezkonv_writer.h"
#include "core/exchange/text_helpers.h"
#include "support/expected_row.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

using testing::crlfLines;
using testing::ImportFixture;
using testing::ingredient;
using testing::recipeHeader;
using Row = testing::ExpectedRow;

constexpr const char* kForeignHeader = "MMMMM----- Recipe via Meal-Master (tm) v8.06";

std::string mealMaster(std::initializer_list<std::string> body, const char* title = "Test") {
    std::string text = crlfLines({kForeignHeader, "", std::string("      Title: ") + title,
                                  " Categories: Kuchen", "      Yield: 4 Servings", ""});
    for (const std::string& line : body)
        text += line + "\r\n";
    return text + "MMMMM\r\n";
}

void expectRows(ImportFixture& fx, const std::vector<Row>& rows, const std::string& where) {
    const RecipeHeader header = fx.readTitle("Test");
    ASSERT_EQ(+header.ingredientCount, static_cast<int>(rows.size())) << where;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const IngredientLine& row = fx.row(static_cast<int>(i));
        EXPECT_DOUBLE_EQ(row.quantity, rows[i].quantity) << where << " row " << i;
        EXPECT_EQ(fieldText(row.unitCode), rows[i].code) << where << " row " << i;
        EXPECT_EQ(fieldText(row.unit), rows[i].unit) << where << " row " << i;
        EXPECT_EQ(fieldText(row.text), rows[i].text) << where << " row " << i;
    }
}

enum class Format { mealMaster, rezKonv, bs };

const char* nameOf(Format format) {
    return format == Format::mealMaster ? "Meal-Master"
           : format == Format::rezKonv  ? "RezKonv"
                                        : "B&S";
}

// The recipe "Test" of source written in the format and read back into target.
void writeAndRead(ImportFixture& source, ImportFixture& target, Format format) {
    target.context.importFileName = source.base.folder.file("ZURUECK.TXT");
    const std::string& file = target.context.importFileName;
    switch (format) {
        case Format::mealMaster:
            ASSERT_TRUE(exportMealMaster(source.base.db, false, file, kAllMarked));
            importMealMaster(target.context);
            break;
        case Format::rezKonv:
            ASSERT_TRUE(exportRezKonvText(source.base.db, source.units, false, file, kAllMarked));
            importRezKonv(target.context);
            break;
        case Format::bs:
            ASSERT_TRUE(exportBs(source.base.db, file));
            importBs(target.context);
            break;
    }
    ASSERT_EQ(target.count(), 1) << nameOf(format);
}

// Lines of preparation text shaped like rows, headings, markers or continuations, and
// indented lines: each format gives every one of them back as the same line of text.
TEST(ExchangeFidelity, TextLinesComeBackAsTheSameText) {
    const std::vector<std::string> lines = {
        "     15    minutes or until thickened.",
        "    221    calories per serving.",
        "   In a small bowl, make the dressing.",
        "      1 c  Milch",
        "  2 ts Salz",
        "1234567 c  Zucker",
        "  :          soaked overnight",
        "      Rose, die blüht",
        "        im Garten so rot,",
        "Schluss.",
        " ein Blank",
        "\xA0 mit festem Leerzeichen",
        "=====",
        "-----Teig-----",
        "MMMMM",
    };
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\r\n") + line;
    for (const Format format : {Format::mealMaster, Format::rezKonv}) {
        ImportFixture source;
        source.add(recipeHeader("Test"), {ingredient(1, "ea", "Stück", "Ei")}, text);
        ImportFixture target;
        writeAndRead(source, target, format);
        const RecipeHeader header = target.readTitle("Test");
        EXPECT_EQ(+header.ingredientCount, 1) << nameOf(format);
        EXPECT_EQ(target.text(), text) << nameOf(format);
    }
}

// Indented text read from a foreign file keeps its indentation over any number of trips.
TEST(ExchangeFidelity, IndentedTextSurvivesTwoTrips) {
    ImportFixture first;
    first.writeImportFile(mealMaster(
        {"      2 c  Mehl", "", "Ein Gedicht:", "      Rose, die blüht", "    im Garten."}));
    importMealMaster(first.context);
    first.readTitle("Test");
    const std::string read = first.text();
    EXPECT_EQ(read, "Ein Gedicht:\r\n    Rose, die blüht\r\n  im Garten.");
    ImportFixture second;
    writeAndRead(first, second, Format::mealMaster);
    second.readTitle("Test");
    EXPECT_EQ(second.text(), read);
    ImportFixture third;
    writeAndRead(second, third, Format::rezKonv);
    third.readTitle("Test");
    EXPECT_EQ(third.text(), read);
}

// Amounts the quantity columns can hold come back exactly: fractions of every kind, over
// 100, many decimals; ranges keep their upper end.
TEST(ExchangeFidelity, AmountsAndRangesComeBackExactly) {
    const std::vector<IngredientLine> rows = {
        ingredient(337.5, "g", "g", "Mehl"),
        ingredient(1.33333, "c", "Tasse/n", "Zucker"),
        ingredient(1 + 1.0 / 3, "c", "Tasse/n", "Milch"),
        ingredient(2.0 / 3, "ts", "Teel.", "Salz"),
        ingredient(0.125, "ts", "Teel.", "Pfeffer"),
        ingredient(1234.5, "g", "g", "Kartoffeln"),
        ingredient(1, "tb", "Essl.", "-2 Margarine"),
        ingredient(8, "sl", "Scheib.", "-10 Speck"),
        ingredient(1.5, "c", "Tasse/n", "-2 Wasser"),
    };
    for (const Format format : {Format::mealMaster, Format::rezKonv, Format::bs}) {
        ImportFixture source;
        source.add(recipeHeader("Test"), rows, "");
        ImportFixture target;
        writeAndRead(source, target, format);
        target.readTitle("Test");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_DOUBLE_EQ(target.row(int(i)).quantity, rows[i].quantity) << nameOf(format);
            EXPECT_EQ(fieldText(target.row(int(i)).text), fieldText(rows[i].text))
                << nameOf(format);
        }
    }
}

TEST(ExchangeFidelity, RangesAreReadWithTheirUpperEnd) {
    ImportFixture mm;
    mm.writeImportFile(mealMaster({"    1-2 tb Margarine", "   8-10 sl Speck", "1 1/2-2 c  Mehl"}));
    importMealMaster(mm.context);
    expectRows(mm,
               {{1, "tb", "Essl.", "-2 Margarine"},
                {8, "sl", "Scheib.", "-10 Speck"},
                {1.5, "c", "Tasse/n", "-2 Mehl"}},
               "Meal-Master");
    ImportFixture rk;
    rk.writeImportFile(
        crlfLines({"========== REZKONV-Rezept ==========", "  Titel: Test", "",
                   "    1-2 EL         Margarine", "  1,5-2 Tasse      Mehl", "=====", ""}));
    importRezKonv(rk.context);
    expectRows(rk, {{1, "tb", "El", "-2 Margarine"}, {1.5, "c", "Tasse", "-2 Mehl"}}, "RezKonv");
}

// An ingredient continued on a line with a colon in the quantity columns goes on in a
// continuation row under it; a colon line after the text stays text.
TEST(ExchangeFidelity, ColonLinesContinueTheIngredientAbove) {
    ImportFixture fx;
    fx.writeImportFile(mealMaster({"      1 c  Bohnen", "  :          soaked overnight",
                                   "  :          and drained", "      2 ts Salz", "", "Kochen.",
                                   "  :  so ist es"}));
    importMealMaster(fx.context);
    expectRows(fx,
               {{1, "c", "Tasse/n", "Bohnen"},
                {0, " ", " ", "- soaked overnight"},
                {0, " ", " ", "- and drained"},
                {2, "ts", "Teel.", "Salz"}},
               "colon lines");
    EXPECT_EQ(fx.text(), "Kochen.\r\n:  so ist es");
}

// A set-in block is read as rows; the text after it keeps its columns, and a block after
// a line of text is found too.
TEST(ExchangeFidelity, SetInBlocksShiftTheirOwnLinesOnly) {
    ImportFixture after;
    after.writeImportFile(mealMaster({"        1 c  Milk", "        2 ts Salt", "", "Stir.",
                                      "       15    minutes or until thickened."}));
    importMealMaster(after.context);
    expectRows(after, {{1, "c", "Tasse/n", "Milk"}, {2, "ts", "Teel.", "Salt"}}, "after");
    EXPECT_EQ(after.text(), "Stir.\r\n     15    minutes or until thickened.");

    for (const char* first : {"  Ingredients:", "  Servings: 6", "  : for the dough"}) {
        ImportFixture fx;
        fx.writeImportFile(
            mealMaster({first, "        1 c  Milk", "        2 ts Salt", "", "Stir."}));
        importMealMaster(fx.context);
        expectRows(fx, {{1, "c", "Tasse/n", "Milk"}, {2, "ts", "Teel.", "Salt"}}, first);
    }
}

// The right-hand column's continuation line is a continuation of the right-hand row, also
// when that column begins one further to the right.
TEST(ExchangeFidelity, RightColumnContinuationsContinue) {
    auto twoColumns = [](std::string left, std::string_view right, std::size_t at) {
        left.resize(at, ' ');
        return left + std::string(right);
    };
    for (const std::size_t at : {40u, 41u}) {
        ImportFixture fx;
        fx.writeImportFile(
            mealMaster({twoColumns("      1 c  Flour", "      2 ts Salt", at),
                        twoColumns("      2 tb Sugar", "           -finely ground", at)}));
        importMealMaster(fx.context);
        expectRows(fx,
                   {{1, "c", "Tasse/n", "Flour"},
                    {2, "tb", "Essl.", "Sugar"},
                    {2, "ts", "Teel.", "Salt"},
                    {0, " ", " ", "- finely ground"}},
                   "column " + std::to_string(at));
    }
}

TEST(ExchangeFidelity, TitleWithoutItsLeadingBlanksIsTheTitle) {
    ImportFixture fx;
    fx.writeImportFile(crlfLines({kForeignHeader, "Title: Test", "      1 c  Milch", "MMMMM"}));
    importMealMaster(fx.context);
    ASSERT_EQ(fx.count(), 1);
    expectRows(fx, {{1, "c", "Tasse/n", "Milch"}}, "title");
}

// B&S keeps a heading with a comma whole, the unit of a row without an amount, and adds no
// line end to the text.
TEST(ExchangeFidelity, BsKeepsHeadingsUnitsAndTheEndOfTheText) {
    ImportFixture source;
    const std::string heading = "--------------BRING TO A BOIL, THEN ADD--------------";
    source.add(recipeHeader("Test"),
               {ingredient(0, "x", "pro Rezept", "Salz und Pfeffer", heading.c_str()),
                ingredient(0, "", "", "Zimt")},
               "Kochen.\r\nAbschmecken.");
    ImportFixture target;
    writeAndRead(source, target, Format::bs);
    const RecipeHeader header = target.readTitle("Test");
    ASSERT_EQ(+header.ingredientCount, 2);
    EXPECT_EQ(fieldText(target.row(0).section), heading);
    EXPECT_EQ(fieldText(target.row(0).unitCode), "x");
    EXPECT_EQ(fieldText(target.row(0).text), "Salz und Pfeffer");
    EXPECT_EQ(fieldText(target.row(1).text), "Zimt");
    EXPECT_EQ(target.text(), "Kochen.\r\nAbschmecken.");
}

// A paragraph typed as one long line comes back from B&S with every word, in lines.
TEST(ExchangeFidelity, BsKeepsEveryWordOfALongLine) {
    std::string paragraph = "Anfang";
    for (int i = 0; i < 30; ++i)
        paragraph += " Wort" + std::to_string(i);
    ImportFixture source;
    source.add(recipeHeader("Test"), {ingredient(1, "ea", "Stück", "Ei")}, paragraph);
    ImportFixture target;
    writeAndRead(source, target, Format::bs);
    target.readTitle("Test");
    std::string expected = paragraph;
    wrapText(expected, 73);
    EXPECT_EQ(target.text(), expected);
}

// "1 1/3" written with the one sign for a third in a UTF-8 file is one and a third, in the quantity
// columns and in the text.
TEST(ExchangeFidelity, VulgarFractionsAfterADigitKeepTheirValue) {
    ImportFixture fx;
    fx.context.utf8 = true;
    const std::string third = "\xE2\x85\x93";
    const std::string twoThirds = "\xE2\x85\x94";
    const std::string eighth = "\xE2\x85\x9B";
    fx.writeImportFile(mealMaster({"     1" + third + " c  Mehl (1" + third + " cups)",
                                   "      " + twoThirds + " ts Salz",
                                   "     2" + eighth + " c  Milch", "", "Kochen."}));
    importMealMaster(fx.context);
    expectRows(fx,
               {{1 + 1.0 / 3, "c", "Tasse/n", "Mehl (1 1/3 cups)"},
                {2.0 / 3, "ts", "Teel.", "Salz"},
                {2.125, "c", "Tasse/n", "Milch"}},
               "fractions");
}

// The DOS paragraph sign and its neighbours are signs, tabs are blanks, other control
// characters go.
TEST(ExchangeFidelity, ControlCharactersBecomeSignsOrGo) {
    ImportFixture fx;
    fx.writeImportFile(mealMaster({"      1 c  Milch", "", "\x14 1.\tKochen\x01.\x15 2"}));
    importMealMaster(fx.context);
    fx.readTitle("Test");
    EXPECT_EQ(fx.text(), "\xB6 1. Kochen.\xA7 2");
}

// A paragraph written as one line longer than the line buffer is wrapped at its blanks.
TEST(ExchangeFidelity, LongLinesAreWrappedBetweenWords) {
    std::string paragraph = "Die neue Bauern";
    for (int i = 0; i < 11; ++i)
        paragraph += " Die neue Bauern";
    for (const Format format : {Format::mealMaster, Format::rezKonv}) {
        ImportFixture fx;
        if (format == Format::mealMaster) {
            fx.writeImportFile(mealMaster({"      1 c  Milch", "", paragraph}));
            importMealMaster(fx.context);
        } else {
            fx.writeImportFile(crlfLines({"========== REZKONV-Rezept ==========", "  Titel: Test",
                                          "", paragraph, "=====", ""}));
            importRezKonv(fx.context);
        }
        fx.readTitle("Test");
        std::string expected = paragraph;
        wrapText(expected, 75);
        EXPECT_EQ(fx.text(), expected) << nameOf(format);
    }
}

}  // namespace
}  // namespace topfland
