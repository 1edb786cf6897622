/*
 * Tests the B&S output at three levels: writeBsTag for the lines of one tag, appendBsRecipe for
 * the order of tags in a whole recipe, and exportBs for the file with the marked recipes. The
 * first two append to a string in memory; the export needs the fixture's database and folder.
 */
#include "core/exchange/bs_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

using testing::ingredient;
using testing::recipeHeader;

// Only "#ST " splits its value at commas, dropping empty pieces. An empty "#RU " still gives a
// line, an empty "#ST " or "#ZB " none. Empty lines in the text become two extra blanks on the
// next "#ZB" line, however many there were. Three leading blanks are therefore removed, as they
// would read as a paragraph; a single one stays.
TEST(BsWriter, TagLines) {
    struct Case {
        const char* tag;
        std::string_view value;
        const char* expected;
    } cases[] = {
        {"#T1 ", "Apfelkuchen", "#T1 Apfelkuchen\r\n"},
        {"#RU ", "", "#RU \r\n"},
        {"#RU ", "Kuchen, Torte", "#RU Kuchen, Torte\r\n"},
        {"#ST ", "Obst, Backen,,  Sommer", "#ST Obst\r\n#ST Backen\r\n#ST Sommer\r\n"},
        {"#ST ", "", ""},
        {"#SC ", "Teig, Boden", "#SC Teig, Boden\r\n"},
        {"#ST P", "4", "#ST P4\r\n"},
        {"#ZB ", "Zeile 1\r\n\r\nZeile 2", "#ZB Zeile 1\r\n#ZB   Zeile 2\r\n"},
        {"#ZB ", "\r\n\r\nA\r\n\r\n\r\nB\r\n", "#ZB   A\r\n#ZB   B\r\n"},
        {"#ZB ", "", ""},
        {"#ZB ", "ohne Zeilenende", "#ZB ohne Zeilenende\r\n"},
        {"#ZB ", "A\r\n   eingerückt\r\n eins", "#ZB A\r\n#ZB eingerückt\r\n#ZB  eins\r\n"},
        {"#ZT ", "2 g Mehl", "#ZT 2 g Mehl\r\n"},
    };
    for (const Case& c : cases) {
        std::string out;
        writeBsTag(out, c.tag, c.value);
        EXPECT_EQ(out, c.expected) << c.tag << c.value;
    }
}

TEST(BsWriter, RecipeLines) {
    RecipeHeader header = recipeHeader("Apfelkuchen", "Kuchen", "Obst, Backen", "4 Portionen");
    setFieldText(header.author, "Oma");
    setFieldText(header.date, "01.02.2003");
    header.rating = 5;  // B&S has no field for it
    const std::vector<IngredientLine> rows = {
        ingredient(2, "tb", "Essl.", "Zucker   ", "Teig"),
        ingredient(1.5, "  ", "", "Eier"),
        ingredient(1.0 / 3, "c", "Tasse/n", "Milch"),
        ingredient(0, "", "", "Salz"),
        ingredient(250, "g", "g", ""),  // no text: not written
        ingredient(2, " ", " ", "Äpfel"),
    };
    // The rows are passed as a bare pointer, so this count is what tells the writer how many there
    // are.
    header.ingredientCount = static_cast<std::int32_t>(rows.size());
    std::string out;
    appendBsRecipe(out, header, rows.data(), "Verrühren.\r\n\r\nBacken.");
    // The section comes just before its row, and the servings, cut to their number, come last. 1.5
    // is written as a decimal but a third as "1/3". The unit " " is kept between its separators,
    // which gives three blanks before "Äpfel".
    const std::vector<std::string> expected = {
        "#T1 Apfelkuchen", "#D  01.02.2003", "#AT Oma",         "#RU Kuchen", "#SC Teig",
        "#ZT 2 tb Zucker", "#ZT 1.5 Eier",   "#ZT 1/3 c Milch", "#ZT Salz",   "#ZT 2   Äpfel",
        "#ZB Verrühren.",  "#ZB   Backen.",  "#ST Obst",        "#ST Backen", "#ST P4",
    };
    EXPECT_EQ(testing::splitCrLf(out), expected);
}

TEST(BsWriter, EmptyFieldsAndServingsWithoutNumber) {
    RecipeHeader header = recipeHeader("Nichts", "", "", "ein paar");
    std::string out;
    appendBsRecipe(out, header, nullptr, "");
    // "ein paar" holds no number, so there is no "#ST P" line.
    EXPECT_EQ(out, "#T1 Nichts\r\n#RU \r\n");
}

TEST(BsWriter, ExportWritesTheMarkedRecipes) {
    testing::ImportFixture fx;
    for (const char* title : {"Apfel", "Birne"}) {
        fx.add(recipeHeader(title, "Obst"), {ingredient(1, "ea", "Stück", title)}, "Text.");
    }
    // Takes the mark from "Apfel", the first index entry. The cast is needed because ~ works on an
    // int.
    fx.base.db.indexBlock[0].flags &= static_cast<std::uint16_t>(~marked);
    const std::string path = fx.base.folder.file("EXPORT.TXT");
    ASSERT_TRUE(exportBs(fx.base.db, path));
    EXPECT_EQ(testing::readTextFile(path),
              "#T1 Birne\r\n#RU Obst\r\n#ZT 1 ea Birne\r\n#ZB Text.\r\n");
    EXPECT_EQ(fx.ui.ticks, (std::vector<int>{50, 100}));
    // The folder does not exist, so the file cannot be created and the export has to report it.
    EXPECT_FALSE(exportBs(fx.base.db, fx.base.folder.file("FEHLT/X.TXT")));
}

}  // namespace
}  // namespace topfland
