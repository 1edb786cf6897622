// A generated Meal-Master archive with every shape of line that real archives hold (text
// lines that look like ingredients, indented texts, fractions, amounts over 100, ranges,
// colon continuations, two columns, umlauts) imported and sent through each way out and
// back in: Meal-Master, the RezKonv writer, the converter both ways, the program's RezKonv
// export and import through the converter, B&S. Every field of
// every recipe must come back, twice in a row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/exchange/bs_reader.h"
#include "core/exchange/bs_writer.h"
#include "core/exchange/import_file.h"
#include "core/exchange/meal_master_reader.h"
#include "core/exchange/meal_master_writer.h"
#include "core/exchange/recipe_conversion.h"
#include "core/exchange/rezkonv_converter.h"
#include "core/exchange/rezkonv_reader.h"
#include "core/exchange/rezkonv_writer.h"
#include "support/fake_converter.h"
#include "support/import_fixture.h"
#include "support/stored_recipes.h"

namespace topfland {
namespace {

using testing::ImportFixture;

constexpr int kRecipes = 240;

std::string twoColumns(std::string left, std::string_view right) {
    left.resize(40, ' ');
    return left + std::string(right);
}

// The lines of recipe n: a few of the shapes, chosen by n, so that every shape meets every
// other in some recipe.
std::vector<std::string> recipeLines(int n) {
    const std::vector<std::vector<std::string>> rowShapes = {
        {"      1 c  Milch", "    1/2 ts Salz"},
        {"  1 1/2 c  Mehl, gesiebt", "    2/3 c  Zucker", "    1/3 ts Zimt"},
        {"  337.5 g  Butter", "   1250 g  Kartoffeln, mehlig kochend und geschält"},
        {"    1-2 tb Margarine", "   8-10 sl Speck", "1 1/2-2 c  Wasser", "    2-3    Eier"},
        {"      1 c  Bohnen", "  :          über Nacht eingeweicht", "  :          und abgetropft"},
        {twoColumns("      1 c  Flour", "      2 ts Salt"),
         twoColumns("      2 tb Sugar", "      1 ea Egg"),
         twoColumns("           -sifted", "    1/2 c  Milk, warm")},
        {"      3    Äpfel, süß-säuerlich", "      2 ea Möhren", "        x  Salz und Pfeffer"},
        {"MMMMM----------------------FÜLLUNG-----------------------", "    250 g  Quark",
         "           -abgetropft", "1.33333 c  Sahne"},
        {"      1 lb Hackfleisch", "      2 oz Käse", "      1 pk Hefe"},
    };
    const std::vector<std::vector<std::string>> textShapes = {
        {"Alles verrühren.", "       15    minutes or until thickened.",
         "      221    calories per serving."},
        {"Zubereitung:", "   In a small bowl, make the dressing.", "",
         "    Ein Gedicht über Knödel:", "      Rund und groß,", "        im Topf ganz bloß."},
        {"Die Äpfel schälen, entkernen und in Spalten schneiden. Die Spalten mit Zitronensaft "
         "beträufeln, damit sie nicht braun werden, und dann in die Form legen."},
        {"-----", "=====", "MMMMM und dann weiter", ":Erfasser       : kein Feld"},
        {"Backen.", "  2 ts in the text too", "Dazu 1 c  Schmand."},
    };
    std::vector<std::string> lines = {
        "MMMMM----- Recipe via Meal-Master (tm) v8.06",
        "",
        "      Title: Rezept Nummer " + std::to_string(n) + (n % 3 == 0 ? " mit Äpfeln" : ""),
        " Categories: Kuchen, Obst" + std::string(n % 2 ? ", Backen" : ""),
        "      Yield: " + std::to_string(2 + n % 5) + " Servings",
        "",
    };
    const std::size_t rows = rowShapes.size();
    for (const std::size_t pick : {n % rows, (n / 2 + 3) % rows}) {
        for (const std::string& line : rowShapes[pick])
            lines.push_back(line);
    }
    lines.push_back("");
    for (const std::string& line : textShapes[static_cast<std::size_t>(n) % textShapes.size()])
        lines.push_back(line);
    lines.push_back("");
    lines.push_back("MMMMM");
    return lines;
}

std::string archive() {
    std::string text;
    for (int n = 0; n < kRecipes; ++n) {
        for (const std::string& line : recipeLines(n))
            text += line + "\r\n";
    }
    return text;
}

using testing::StoredRecipe;
using testing::storedRecipes;

// Continuation rows joined to the row they continue: the Meal-Master file form breaks a
// row text of more than 27 characters into a wrap line, which comes back as a row of its
// own. Nothing of the text is lost on the way.
std::vector<StoredRecipe> withContinuationsJoined(std::vector<StoredRecipe> recipes) {
    for (StoredRecipe& recipe : recipes) {
        std::vector<IngredientLine> joined;
        for (const IngredientLine& row : recipe.rows) {
            const std::string_view text = fieldText(row.text);
            if (!joined.empty() && row.quantity == 0 && row.section[0] == 0 &&
                text.starts_with("- ")) {
                setFieldText(joined.back().text, std::string(fieldText(joined.back().text)) + " " +
                                                     std::string(text.substr(2)));
            } else {
                joined.push_back(row);
            }
        }
        recipe.rows = std::move(joined);
    }
    return recipes;
}

// What a field of B&S carries; Meal-Master and RezKonv carry every field.
struct Carried {
    bool rating = true;
    bool servingsText = true;  // else only the number at its start
    bool unitName = true;      // else the table's first name for the code
    bool shortHeading = true;  // else a heading under 40 characters comes back centred
    // Else the text is compared without the blanks at the start of its lines: two of them
    // mark a paragraph, and the writer drops a set-in of two or more.
    bool indentation = true;
};

std::string noUnit(std::string_view unit) {
    return unit == " " ? std::string() : std::string(unit);
}

// The text with the blanks at the start of its lines taken off.
std::string withoutIndentation(std::string_view text) {
    std::string result;
    bool lineStart = true;
    for (const char c : text) {
        if (lineStart && c == ' ')
            continue;
        lineStart = c == '\n';
        result += c;
    }
    return result;
}

std::vector<std::string> differences(const std::vector<StoredRecipe>& expected,
                                     const std::vector<StoredRecipe>& actual,
                                     const Carried& carried = {}) {
    std::vector<std::string> found;
    if (expected.size() != actual.size())
        found.push_back("count " + std::to_string(expected.size()) + " / " +
                        std::to_string(actual.size()));
    for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
        const StoredRecipe& a = expected[i];
        const StoredRecipe& b = actual[i];
        const std::string where = std::string(fieldText(a.header.title)) + ": ";
        auto field = [&](const std::string& name, std::string_view x, std::string_view y) {
            if (x != y)
                found.push_back(where + name + " «" + std::string(x) + "» / «" + std::string(y) +
                                "»");
        };
        field("title", fieldText(a.header.title), fieldText(b.header.title));
        field("category", fieldText(a.header.category), fieldText(b.header.category));
        field("keywords", fieldText(a.header.keywords), fieldText(b.header.keywords));
        if (carried.servingsText)
            field("servings", fieldText(a.header.servings), fieldText(b.header.servings));
        field("author", fieldText(a.header.author), fieldText(b.header.author));
        field("date", fieldText(a.header.date), fieldText(b.header.date));
        if (carried.rating)
            field("rating", std::to_string(a.header.rating), std::to_string(b.header.rating));
        field("text", carried.indentation ? a.text : withoutIndentation(a.text),
              carried.indentation ? b.text : withoutIndentation(b.text));
        field("rows", std::to_string(a.rows.size()), std::to_string(b.rows.size()));
        for (std::size_t r = 0; r < std::min(a.rows.size(), b.rows.size()); ++r) {
            const IngredientLine& x = a.rows[r];
            const IngredientLine& y = b.rows[r];
            const std::string row = "row " + std::to_string(r) + " ";
            // Equal as decimal text is: the amounts are written exactly, and only the
            // rounding of a unit conversion on the way in may leave its last bit.
            if (std::fabs(x.quantity - y.quantity) > 1e-9 * std::fabs(x.quantity) ||
                y.exchangeQuantity != y.quantity)
                field(row + "quantity", std::to_string(x.quantity), std::to_string(y.quantity));
            // "No unit" is a blank in some readers and nothing in others.
            field(row + "code", noUnit(fieldText(x.unitCode)), noUnit(fieldText(y.unitCode)));
            if (carried.unitName)
                field(row + "unit", noUnit(fieldText(x.unit)), noUnit(fieldText(y.unit)));
            field(row + "text", fieldText(x.text), fieldText(y.text));
            if (carried.shortHeading || fieldText(x.section).size() >= 40)
                field(row + "section", fieldText(x.section), fieldText(y.section));
        }
    }
    return found;
}

void expectNoDifferences(const std::vector<std::string>& found, const char* way) {
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(found.size(), 30); ++i)
        shown += found[i] + "\n";
    EXPECT_TRUE(found.empty()) << way << ": " << found.size() << " differences, the first:\n"
                               << shown;
}

enum class Way { mealMaster, rezKonvWriter, bs };

// The recipes of source written one way and read back.
std::vector<StoredRecipe> trip(ImportFixture& source, Way way) {
    ImportFixture target;
    target.context.importFileName = source.base.folder.file("TRIP.TXT");
    const std::string& file = target.context.importFileName;
    target.base.db.turboMode = true;
    switch (way) {
        case Way::mealMaster:
            EXPECT_TRUE(exportMealMaster(source.base.db, false, file, kAllMarked));
            importMealMaster(target.context);
            break;
        case Way::rezKonvWriter:
            EXPECT_TRUE(exportRezKonvText(source.base.db, source.units, false, file, kAllMarked));
            importRezKonv(target.context);
            break;
        case Way::bs:
            EXPECT_TRUE(exportBs(source.base.db, file));
            importBs(target.context);
            break;
    }
    EXPECT_TRUE(target.ui.messages.empty());
    return storedRecipes(target.base.db);
}

// The same, twice: the second trip starts from what the first one stored.
std::vector<std::vector<StoredRecipe>> twoTrips(ImportFixture& source, Way way) {
    ImportFixture once;
    once.context.importFileName = source.base.folder.file("ONCE.TXT");
    once.base.db.turboMode = true;
    switch (way) {
        case Way::mealMaster:
            EXPECT_TRUE(
                exportMealMaster(source.base.db, false, once.context.importFileName, kAllMarked));
            importMealMaster(once.context);
            break;
        case Way::rezKonvWriter:
            EXPECT_TRUE(exportRezKonvText(source.base.db, source.units, false,
                                          once.context.importFileName, kAllMarked));
            importRezKonv(once.context);
            break;
        case Way::bs:
            EXPECT_TRUE(exportBs(source.base.db, once.context.importFileName));
            importBs(once.context);
            break;
    }
    return {storedRecipes(once.base.db), trip(once, way)};
}

class ShapesRoundTrip : public ::testing::Test {
  protected:
    void SetUp() override {
        source.context.defaultAuthor = "Importeur";
        source.writeImportFile(archive());
        source.base.db.turboMode = true;
        importMealMaster(source.context);
        ASSERT_EQ(source.count(), kRecipes);
        ASSERT_TRUE(source.ui.messages.empty());
        imported = storedRecipes(source.base.db);
    }
    ImportFixture source;
    std::vector<StoredRecipe> imported;
};

// The archive itself is read as meant: every shape of row a row, every text line text.
TEST_F(ShapesRoundTrip, TheArchiveIsReadAsItIsMeant) {
    for (const StoredRecipe& recipe : imported) {
        const std::string title(fieldText(recipe.header.title));
        for (const char* ingredient :
             {"Milch", "eingeweicht", "Margarine", "Quark", "Sahne", "Salt", "Eier"})
            EXPECT_EQ(recipe.text.find(ingredient), std::string::npos) << title;
        for (const IngredientLine& row : recipe.rows)
            EXPECT_EQ(fieldText(row.text).find("minutes"), std::string::npos) << title;
    }
}

TEST_F(ShapesRoundTrip, MealMasterTwice) {
    const auto trips = twoTrips(source, Way::mealMaster);
    expectNoDifferences(
        differences(withContinuationsJoined(imported), withContinuationsJoined(trips[0])),
        "Meal-Master");
    expectNoDifferences(differences(trips[0], trips[1]), "Meal-Master, second trip");
}

TEST_F(ShapesRoundTrip, RezKonvWriterTwice) {
    const auto trips = twoTrips(source, Way::rezKonvWriter);
    expectNoDifferences(differences(imported, trips[0]), "RezKonv");
    expectNoDifferences(differences(trips[0], trips[1]), "RezKonv, second trip");
}

// The converter program's path: Meal-Master to RezKonv, read directly; RezKonv back to
// Meal-Master, read by the Meal-Master reader; and that pair once more.
TEST_F(ShapesRoundTrip, ConverterBothWaysTwice) {
    Platform& platform = source.base.fake.platform;
    const std::string folder = source.base.folder.path();
    std::vector<StoredRecipe> previous = imported;
    std::string input = source.context.importFileName;
    for (int round = 0; round < 2; ++round) {
        const std::string rk = folder + "ZWISCHEN" + std::to_string(round) + ".RK";
        const std::string mm = folder + "ZURUECK" + std::to_string(round) + ".MM";
        ASSERT_TRUE(convertRecipeFile(platform, input, rk, ConversionTarget::rezKonv));
        ImportFixture rezKonv;
        rezKonv.context.importFileName = rk;
        rezKonv.context.defaultAuthor = "Importeur";
        importRezKonv(rezKonv.context);
        expectNoDifferences(differences(previous, storedRecipes(rezKonv.base.db)),
                            "converter to RezKonv");
        ASSERT_TRUE(convertRecipeFile(platform, rk, mm, ConversionTarget::mealMaster));
        ImportFixture mealMaster;
        mealMaster.context.importFileName = mm;
        mealMaster.context.defaultAuthor = "Importeur";
        importMealMaster(mealMaster.context);
        const std::vector<StoredRecipe> again = storedRecipes(mealMaster.base.db);
        expectNoDifferences(differences(previous, again), "converter back to Meal-Master");
        previous = again;
        input = mm;
    }
}

// The program's own way: the RezKonv export (Meal-Master text handed to the converter),
// then the import through the converter (its Meal-Master text read by the Meal-Master
// reader), twice.
TEST_F(ShapesRoundTrip, ProgramsRezKonvExportAndImportThroughTheConverterTwice) {
    testing::CurrentFolder here(source.base.folder.path());
    std::vector<StoredRecipe> previous = imported;
    ImportFixture* from = &source;
    std::vector<std::unique_ptr<ImportFixture>> fixtures;
    for (int round = 0; round < 2; ++round) {
        InProcessConverter converter(from->base.fake.platform);
        from->base.fake.platform.programs = &converter;
        const std::string rk = "RUNDE" + std::to_string(round) + ".RK";
        ASSERT_TRUE(exportRezKonv(from->base.db, from->settings, rk));
        from->base.fake.platform.programs = nullptr;
        auto& back = *fixtures.emplace_back(std::make_unique<ImportFixture>());
        InProcessConverter backConverter(back.base.fake.platform);
        back.base.fake.platform.programs = &backConverter;
        back.settings.rezkonvForImport = 1;
        back.context.converterImport = importRezKonvThroughConverter;
        back.context.importFileName = source.base.folder.file(rk);
        back.context.defaultAuthor = "Importeur";
        ASSERT_TRUE(importFile(back.context));
        back.base.fake.platform.programs = nullptr;
        const std::vector<StoredRecipe> again = storedRecipes(back.base.db);
        expectNoDifferences(differences(previous, again), "RezKonv export and import");
        previous = again;
        from = &back;
    }
}

// B&S carries neither the rating nor the servings' words, a unit only by its code, a short
// heading only centred between dashes, and marks a paragraph by two leading blanks.
TEST_F(ShapesRoundTrip, BsTwiceInWhatItCarries) {
    const auto trips = twoTrips(source, Way::bs);
    const Carried bs{false, false, false, false, false};
    expectNoDifferences(
        differences(withContinuationsJoined(imported), withContinuationsJoined(trips[0]), bs),
        "B&S");
    expectNoDifferences(differences(trips[0], trips[1]), "B&S, second trip");
}

}  // namespace
}  // namespace topfland
