/*
 * Imports short RezKonv texts and checks what ends up in the database. A test passes its text to
 * import, which writes the fixture's import file and runs importRezKonv on it, and then looks the
 * recipe up by title. That lookup must come before row() and text(), which take no title and
 * answer for the recipe read last. The framework builds a new fixture for each test, so recipes
 * add up only within one test.
 */
#include "core/exchange/rezkonv_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "core/common/fixed_text.h"
#include "support/import_fixture.h"
#include "support/row_expectations.h"

namespace topfland {
namespace {

using testing::crlfLines;
using testing::expectOnlyRow;
using testing::expectRows;

constexpr const char* kHeaderLine = "========== REZKONV-Rezept ==========";

// Wraps the body lines in a header line, a title and the closing rule. A test that imports more
// than once needs different titles, as recipes are found by them.
std::string recipeWith(std::initializer_list<std::string_view> body, const char* title = "Test") {
    std::string text = crlfLines({kHeaderLine, std::string("  Titel: ") + title});
    for (std::string_view line : body)
        text += std::string(line) + "\r\n";
    return text + "=====\r\n";
}

class RezKonvReader : public ::testing::Test {
  protected:
    void import(const std::string& text) {
        fx.writeImportFile(text);
        importRezKonv(fx.context);
    }
    testing::ImportFixture fx;
};

TEST_F(RezKonvReader, StoresTheWorkedExampleFieldByField) {
    import(crlfLines({kHeaderLine, "  Titel: Linsensuppe", "Kategorien: Suppe, Eintopf",
                      "  Menge: 4 Personen", "", "    250 g          Linsen",
                      "    1,5 Liter      Wasser", "      1 Becher     Sahne",
                      "                   -gut gekühlt", "", "Alles kochen.", "====="}));
    ASSERT_EQ(fx.count(), 1);
    const RecipeHeader header = fx.readTitle("Linsensuppe");
    EXPECT_EQ(fieldText(header.category), "Suppe");
    EXPECT_EQ(fieldText(header.keywords), "Eintopf");
    EXPECT_EQ(fieldText(header.servings), "4 Personen");
    EXPECT_EQ(fieldText(header.date), "15.12.2026");
    // "Liter" is a known unit and keeps its spelling beside the code "l"; "Becher" is not and
    // moves in front of the text. A row with a quantity but no known unit holds a blank, the
    // continuation row holds empty strings.
    expectRows(fx, "Linsensuppe",
               {{250, "g", "g", "Linsen"},
                {1.5, "l", "Liter", "Wasser"},
                {1, " ", " ", "Becher Sahne"},
                {0, "", "", "-gut gekühlt"}});
    EXPECT_EQ(fx.text(), "Alles kochen.");
    EXPECT_TRUE(fx.hasCategory("Suppe"));
    EXPECT_TRUE(fx.hasKeyword("Eintopf"));
}

TEST_F(RezKonvReader, UnitColumns) {
    struct Case {
        const char* line;
        double quantity;
        const char* code;
        const char* unit;
        const char* text;
    } cases[] = {
        {"      2 EL         Zucker", 2, "tb", "El", "Zucker"},
        {"      2 Essl.      Zucker", 2, "tb", "Essl.", "Zucker"},
        {"      1 TL         Salz", 1, "ts", "Tl", "Salz"},
        {"    1/2 Prise      Salz", 0.5, "pn", "Prise", "Salz"},
        {"      2 lb         Mehl", 2, " ", " ", "lb Mehl"},  // nothing is converted
        {"      3 kleine Dos Tomaten", 3, " ", " ", "kleineDos Tomaten"},
        {"      3            Eier", 3, " ", " ", "Eier"},
        {"           Salz", 0, "", "", "Salz"},
    };
    int n = 0;
    // The unit sits in columns 8 to 17. "kleine Dos" fills them, matches no unit, loses its inner
    // blank and joins the text. "Salz" starts in column 11, inside the unit columns, and still
    // becomes text.
    for (const Case& c : cases) {
        const std::string title = "Zeile " + std::to_string(n++);
        import(recipeWith({c.line}, title.c_str()));
        expectOnlyRow(fx, title, c.quantity, c.code, c.unit, c.text, c.line);
    }
}

TEST_F(RezKonvReader, BlankLineOfEighteenColumnsIsAnEmptyRow) {
    import(recipeWith({std::string(18, ' ')}));
    const RecipeHeader header = fx.readTitle("Test");
    ASSERT_EQ(+header.ingredientCount, 1);
    EXPECT_EQ(fieldText(fx.row(0).text), "");
}

TEST_F(RezKonvReader, CommasStayInTextLines) {
    import(recipeWith({"Dann, wenn es kocht"}));
    fx.readTitle("Test");
    EXPECT_EQ(fx.text(), "Dann, wenn es kocht");
}

TEST_F(RezKonvReader, SectionLines) {
    import(recipeWith({"=====Teig=====", "    250 g          Mehl"}));
    // The heading makes no row of its own; it is kept in capitals in the row that follows.
    const RecipeHeader header = fx.readTitle("Test");
    ASSERT_EQ(+header.ingredientCount, 1);
    EXPECT_EQ(fieldText(fx.row(0).section), "-----TEIG-----");
}

TEST_F(RezKonvReader, CategoryValueStartsTwelveCharactersAfterTheMarker) {
    import(recipeWith({"Kategorien:Suppe"}));
    // The marker has 11 characters and the value is taken from index 12, past the usual blank.
    // Without that blank the "S" at index 11 is lost, and a line that ends at the marker gives an
    // empty value.
    EXPECT_EQ(fieldText(fx.readTitle("Test").category), "uppe");
    import(recipeWith({"Kategorien:"}, "Leer"));
    EXPECT_EQ(fieldText(fx.readTitle("Leer").category), "");
}

TEST_F(RezKonvReader, FieldLinesSharedWithMealMaster) {
    import(recipeWith({":Note           : 2", ":Erfasser       : Opa",
                       ":Datum          : 01.01.1999", ":Stichwort      : Winter"}));
    const RecipeHeader header = fx.readTitle("Test");
    EXPECT_EQ(header.rating, 2);
    EXPECT_EQ(fieldText(header.author), "Opa");
    EXPECT_EQ(fieldText(header.date), "01.01.1999");
    EXPECT_EQ(fieldText(header.keywords), "Winter");
}

// A recipe is stored when its closing rule is reached. Here one title has no header and the other
// recipe no closing rule, so neither counts.
TEST_F(RezKonvReader, RulesOutsideARecipeAndUnfinishedRecipes) {
    import(crlfLines({"=====", "  Titel: Nichts", "=====", kHeaderLine, "  Titel: Offen", "Text"}));
    EXPECT_EQ(fx.count(), 0);
}

TEST_F(RezKonvReader, CompareAbortEndsTheImport) {
    fx.base.add("Test");
    // The hook is asked because "Test" exists already. "Zweites" would be new, so a count of 1
    // shows that the whole import ended and not just this recipe.
    fx.context.compare = [](std::int32_t, ImportedRecipe) { return int{compareAbortImport}; };
    import(recipeWith({"Text."}) + recipeWith({"Text."}, "Zweites"));
    EXPECT_EQ(fx.count(), 1);
    EXPECT_TRUE(fx.context.importAborted);
}

}  // namespace
}  // namespace topfland
