#include "core/exchange/rezkonv_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/common/fixed_text.h"
#include "core/exchange/rezkonv_reader.h"
#include "core/exchange/text_helpers.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

using testing::ImportFixture;

// Writes one recipe with this preparation text and reads it back with the RezKonv reader.
void writeAndReadBack(ImportFixture& fx, const std::string& text) {
    RecipeHeader header = testing::recipeHeader("Probe", "Suppe", "", "4 Personen");
    setFieldText(header.author, "Oma Erna");
    header.ingredientCount = 1;
    const IngredientLine row = testing::ingredient(250, "g", "g", "Linsen");
    std::string out;
    appendRezKonvBlock(out, fx.units, header, &row, text.c_str());
    fx.writeImportFile(out);
    importRezKonv(fx.context);
}

// Text lines that look like the format's own lines stay text of the recipe: the recipe
// does not end early, no heading, row or field comes out of them, and no letter is lost.
TEST(RezKonvWriter, TextLinesThatLookLikeMarkersComeBackAsText) {
    const std::string longLine =
        "Den Teig gut verrühren und im vorgeheizten Backofen bei 200 Grad etwa 40 Minuten "
        "backen, dann auskühlen lassen, mit Puderzucker bestäuben und mit Sahne servieren.";
    const std::string cases[] = {
        "=====",
        "==========",
        "=====Ende=====",
        "========== REZKONV-Rezept ==========",
        "===== danach ruhen lassen",
        // One blank in front would make it look like a row: blanks in columns 0 and 7.
        "=====x dann weiter wie oben beschrieben",
        ":Erfasser       : Fremder",
        ":Datum          : 01.01.2000",
        "  eingerückt um zwei",
        " eingerückt um eins",
        "Erst dies.\r\n=====\r\nDann das.",
        longLine,
    };
    for (const std::string& text : cases) {
        ImportFixture fx;
        writeAndReadBack(fx, text);
        ASSERT_EQ(fx.count(), 1) << text;
        const RecipeHeader header = fx.readTitle("Probe");
        EXPECT_EQ(+header.ingredientCount, 1) << text;
        EXPECT_EQ(fieldText(fx.row(0).section), "") << text;
        EXPECT_EQ(fieldText(header.author), "Oma Erna") << text;
        EXPECT_EQ(header.rating, 0) << text;
        // A long line comes back wrapped as the reader wraps every line.
        std::string expected = text;
        wrapText(expected, 75);
        EXPECT_EQ(fx.text(), expected) << text;
    }
}

// A paragraph typed without line ends is written in lines the reader reads whole.
TEST(RezKonvWriter, WritesTheTextInLinesOfAtMostSeventySixCharacters) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Zwiebeln glasig dünsten ";
    RecipeHeader header = testing::recipeHeader("Probe");
    std::string out;
    appendRezKonvBlock(out, UnitTable{}, header, nullptr, text.c_str());
    for (const std::string& line : testing::splitCrLf(out))
        EXPECT_LE(line.size(), 76u) << line;
}

}  // namespace
}  // namespace topfland
