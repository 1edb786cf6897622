// Files from anywhere: no input may crash a reader or reach past its buffers, and the
// recipes that can be read are read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/common/fixed_text.h"
#include "core/exchange/bs_reader.h"
#include "core/exchange/meal_master_reader.h"
#include "core/exchange/rezkonv_reader.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

using testing::crlfLines;

// One parameter set per reader: a test puts a file together from header, body and end, and run
// imports it. An empty end also serves the tests as the sign for B&S, whose text and quantity
// lines are built differently.
struct Reader {
    const char* name;
    std::function<void(ImportContext&)> run;
    std::string header;  // the lines that open a recipe
    std::string end;     // the line that ends it ("" for B&S)
    std::string row;     // one ingredient line
};

const Reader kReaders[] = {
    {"Meal-Master", importMealMaster,
     "MMMMM----- Meal-Master Format (Topfland, V3.62) -----\r\n      Title: Probe\r\n", "MMMMM\r\n",
     "      1 c  Milch\r\n"},
    {"RezKonv", importRezKonv, "========== REZKONV-Rezept ==========\r\n  Titel: Probe\r\n",
     "=====\r\n", "      1 Liter      Milch\r\n"},
    {"B&S", importBs, "#T1 Probe\r\n", "", "#ZT 1 l Milch\r\n"},
};

class InputRobustness : public ::testing::TestWithParam<Reader> {
  protected:
    // The file has to be written before run, which is given nothing but the context.
    testing::ImportFixture& import(const std::string& content) {
        fx.writeImportFile(content);
        GetParam().run(fx.context);
        return fx;
    }
    std::string recipe(const std::string& body) const {
        return GetParam().header + body + GetParam().end;
    }
    testing::ImportFixture fx;
};

TEST_P(InputRobustness, LongLinesAreReadInPieces) {
    import(recipe(std::string(5000, 'L') + "\r\n" + GetParam().row));
    const RecipeHeader header = fx.readTitle("Probe");
    EXPECT_EQ(fieldText(header.title), "Probe");
    // The long line must neither hide the row after it nor count as an ingredient itself.
    EXPECT_EQ(+header.ingredientCount, 1);
}

TEST_P(InputRobustness, NulBytesEndTheirLine) {
    std::string body = GetParam().row;
    // Size minus 2 is the place before the final CR LF, so the row reads "Milch", NUL, "Rest". The
    // length 5 is given because a C string would end at the NUL.
    body.insert(body.size() - 2, std::string("\0Rest", 5));
    import(recipe(std::string("Text\0mehr\r\n", 11) + body));
    const RecipeHeader header = fx.readTitle("Probe");
    EXPECT_EQ(+header.ingredientCount, 1);
    EXPECT_EQ(fx.text().find("mehr"), std::string::npos);
}

TEST_P(InputRobustness, MissingFinalLineEnd) {
    std::string content = recipe(GetParam().row);
    // Cuts the last CR LF, so the file ends with "MMMMM", "=====" or, for B&S, the bare ingredient
    // line.
    if (content.ends_with("\r\n"))
        content.resize(content.size() - 2);
    import(content);
    EXPECT_EQ(fx.count(), 1);
}

TEST_P(InputRobustness, FileEndingInsideARecipe) {
    import(recipe(GetParam().row) + GetParam().header + GetParam().row);
    // B&S has no end marker: its last recipe ends with the file, and both have one title.
    EXPECT_EQ(fx.count(), 1);
}

TEST_P(InputRobustness, ThousandsOfIngredientLines) {
    std::string body;
    for (int i = 0; i < 1500; ++i)
        body += GetParam().row;
    import(recipe(body));
    const RecipeHeader header = fx.readTitle("Probe");
    EXPECT_GT(+header.ingredientCount, 0);
    // 1500 rows are offered, but at most 999 may be stored, and the first one must still be
    // intact.
    EXPECT_LE(+header.ingredientCount, 999);
    EXPECT_EQ(fieldText(fx.row(0).text), "Milch");
}

TEST_P(InputRobustness, PreparationTextBeyondItsLimit) {
    const bool bs = GetParam().end.empty();
    // Each line brings 90 letters and a line end, so 1000 of them make 92000 bytes of text. B&S
    // needs its #ZB mark in front of every line.
    const std::string line = (bs ? "#ZB " : "") + std::string(90, 'w') + "\r\n";
    std::string body;
    for (int i = 0; i < 1000; ++i)
        body += line;
    import(recipe(body));
    // The header is not needed; the call makes "Probe" the recipe that text() returns.
    fx.readTitle("Probe");
    EXPECT_GT(fx.text().size(), 60000u);
    EXPECT_LT(fx.text().size(), static_cast<std::size_t>(kMaxRecordSize));
    EXPECT_GT(fx.ui.beeps, 0);
}

TEST_P(InputRobustness, BinaryGarbage) {
    std::string garbage;
    std::uint32_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        // The fixed start value gives the same bytes on each run. The unsigned product wraps at 32
        // bits, and the top byte is taken because the low bits of such a generator repeat quickly.
        state = state * 1103515245u + 12345u;
        garbage += static_cast<char>(state >> 24);
    }
    import(GetParam().header + garbage + GetParam().end + recipe(GetParam().row));
    EXPECT_LE(fx.count(), 3);
}

TEST_P(InputRobustness, ZeroDenominatorsAndHugeNumbers) {
    const bool bs = GetParam().end.empty();
    const std::string digits(300, '9');
    // The Meal-Master and RezKonv quantity takes 7 columns; B&S words may be long.
    const auto rowWith = [&](const std::string& quantity) {
        // The new quantity replaces the 1 of the row: after "#ZT " for B&S, otherwise
        // right-aligned in 7 columns, so "1/0" gets four blanks in front. There it must not exceed
        // 7 characters, or the unsigned subtraction wraps.
        std::string row = GetParam().row;
        return bs ? "#ZT " + quantity + row.substr(5)
                  : std::string(7 - quantity.size(), ' ') + quantity + row.substr(7);
    };
    const std::string rows = rowWith("1/0") + rowWith(bs ? digits : "999999");
    import(recipe(rows + (bs ? "#ST P" : ":Note           : ") + digits + "\r\n"));
    const RecipeHeader header = fx.readTitle("Probe");
    EXPECT_EQ(+header.ingredientCount, 2);
    EXPECT_DOUBLE_EQ(fx.row(0).quantity, 1);
    EXPECT_GT(fx.row(1).quantity, 1e5);
    EXPECT_EQ(fx.ui.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Readers, InputRobustness, ::testing::ValuesIn(kReaders),
                         [](const ::testing::TestParamInfo<Reader>& info) {
                             // Test names may hold only letters, digits and underscores, so "B&S"
                             // and "Meal-Master" need another spelling.
                             return std::string(
                                 info.param.name == std::string("B&S")
                                     ? "Bs"
                                     : (info.param.name[0] == 'M' ? "MealMaster" : "RezKonv"));
                         });

}  // namespace
}  // namespace topfland
