// What the RezKonv converter keeps, on generated files of many recipes: the import through
// the converter against the direct RezKonv reader, and the round trip Meal-Master, RezKonv,
// Meal-Master. Every stored field of every recipe is compared.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/exchange/import_file.h"
#include "core/exchange/meal_master_writer.h"
#include "core/exchange/recipe_conversion.h"
#include "core/exchange/rezkonv_converter.h"
#include "core/exchange/rezkonv_writer.h"
#include "core/exchange/sample_generator.h"
#include "core/units/unit_table.h"
#include "support/fake_converter.h"
#include "support/import_fixture.h"
#include "support/stored_recipes.h"

namespace topfland {
namespace {

using testing::ConverterFixture;
using testing::ImportFixture;

using testing::StoredRecipe;
using testing::storedRecipes;

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Both formats hold a quantity in seven columns, which the writers fill with four
// significant digits (whole numbers from 100 on without a fraction); RezKonv's row needs a
// blank in the first, which leaves a small quantity four decimal places ("0,0067").
bool sameInTheColumns(double expected, double actual) {
    const double off = std::fabs(expected - actual);
    return off <= 0.0005 * std::fabs(expected) || (expected >= 100 && off < 1) ||
           off <= 0.00005 * (1 + 1e-9);
}

// Every field in which the two recipe lists differ, one line each.
std::vector<std::string> differences(const std::vector<StoredRecipe>& expected,
                                     const std::vector<StoredRecipe>& actual) {
    std::vector<std::string> found;
    if (expected.size() != actual.size())
        found.push_back("count " + std::to_string(expected.size()) + " / " +
                        std::to_string(actual.size()));
    for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
        const StoredRecipe& a = expected[i];
        const StoredRecipe& b = actual[i];
        const std::string where = std::string(fieldText(a.header.title)) + ": ";
        auto field = [&](const char* name, std::string_view x, std::string_view y) {
            if (x != y)
                found.push_back(where + name + " " + quoted(x) + " / " + quoted(y));
        };
        field("title", fieldText(a.header.title), fieldText(b.header.title));
        field("category", fieldText(a.header.category), fieldText(b.header.category));
        field("keywords", fieldText(a.header.keywords), fieldText(b.header.keywords));
        field("servings", fieldText(a.header.servings), fieldText(b.header.servings));
        field("author", fieldText(a.header.author), fieldText(b.header.author));
        field("date", fieldText(a.header.date), fieldText(b.header.date));
        field("rating", std::to_string(a.header.rating), std::to_string(b.header.rating));
        field("text", a.text, b.text);
        field("rows", std::to_string(a.rows.size()), std::to_string(b.rows.size()));
        for (std::size_t r = 0; r < std::min(a.rows.size(), b.rows.size()); ++r) {
            const IngredientLine& x = a.rows[r];
            const IngredientLine& y = b.rows[r];
            const std::string row = "row " + std::to_string(r) + " ";
            if (!sameInTheColumns(x.quantity, y.quantity) ||
                !sameInTheColumns(x.exchangeQuantity, y.exchangeQuantity))
                field((row + "quantity").c_str(), std::to_string(x.quantity),
                      std::to_string(y.quantity));
            field((row + "code").c_str(), fieldText(x.unitCode), fieldText(y.unitCode));
            field((row + "unit").c_str(), fieldText(x.unit), fieldText(y.unit));
            field((row + "text").c_str(), fieldText(x.text), fieldText(y.text));
            field((row + "section").c_str(), fieldText(x.section), fieldText(y.section));
        }
    }
    return found;
}

// A row as the Meal-Master reader gives it back, with what the format cannot carry:
// - a unit only by its code: the name comes back as the first one the unit table holds for
//   the code ("El" as "Essl.", "Msp." as "Prise", "Liter" as "Ltr.");
// - no row without a unit field: a row without a unit comes back with the blank unit " ";
// - "-" at the start of a row's text marks a continuation: "-gut gekühlt" comes back as
//   "- gut gekühlt";
// - cl, dl, cg, dg, ounces, pounds, pints, quarts and gallons are read as ml, l and g.
IngredientLine afterMealMaster(const UnitTable& units, IngredientLine row) {
    if (row.unitCode[0] == 0)
        setFieldText(row.unitCode, " ");
    convertImportedUnit(row.quantity, row.unitCode);
    row.exchangeQuantity = row.quantity;
    const int unit = findUnitCode(units, fieldText(row.unitCode));
    if (unit >= 0)
        setFieldText(row.unit, fieldText(units.rows[unit].name));
    const std::string_view text = fieldText(row.text);
    if (text.starts_with('-') && !text.starts_with("- "))
        setFieldText(row.text, "- " + std::string(text.substr(1)));
    return row;
}

// A row as the RezKonv reader gives it back: a unit whose only name is longer than the ten
// unit columns ("fluid ounce", kept by a row without a quantity: with one it is read as ml)
// comes back as a word of the text.
IngredientLine afterRezKonv(IngredientLine row) {
    const std::string_view unit = fieldText(row.unit);
    if (unit.size() > 10) {
        setFieldText(row.text, std::string(unit) + " " + std::string(fieldText(row.text)));
        setFieldText(row.unitCode, " ");
        setFieldText(row.unit, " ");
    }
    return row;
}

template <typename Change>
std::vector<StoredRecipe> withRows(std::vector<StoredRecipe> recipes, Change change) {
    for (StoredRecipe& recipe : recipes) {
        for (IngredientLine& row : recipe.rows)
            row = change(row);
    }
    return recipes;
}

void expectNoDifferences(const std::vector<std::string>& found) {
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(found.size(), 40); ++i)
        shown += found[i] + "\n";
    EXPECT_TRUE(found.empty()) << found.size() << " differences, the first:\n" << shown;
}

void writeFile(const std::string& path, const std::string& text) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
}

void importInto(ImportFixture& fx, const std::string& file) {
    fx.context.importFileName = file;
    fx.base.db.turboMode = true;
    ASSERT_TRUE(importFile(fx.context));
}

// Reads the RezKonv file once with the direct reader and once through the converter: the
// converter's path stores the same recipes, up to what Meal-Master text cannot carry.
// Answers the recipes the direct reader stored.
std::vector<StoredRecipe> expectTheConverterStoresWhatTheReaderStores(const std::string& file) {
    ImportFixture direct;
    importInto(direct, file);
    ConverterFixture c;
    c.fx.settings.rezkonvForImport = 1;
    c.fx.context.converterImport = importRezKonvThroughConverter;
    importInto(c.fx, file);
    EXPECT_EQ(c.converter.commandLines.size(), 1u);
    const UnitTable& units = direct.units;
    auto stored = storedRecipes(direct.base.db);
    expectNoDifferences(differences(
        withRows(stored, [&units](IngredientLine row) { return afterMealMaster(units, row); }),
        storedRecipes(c.fx.base.db)));
    return stored;
}

TEST(ConverterFidelity, ImportThroughTheConverterStoresWhatTheDirectReaderStores) {
    testing::TempFolder folder;
    const std::string file = folder.file("REZEPTE.RK");
    writeFile(file, generateSampleFile(SampleFormat::rezKonv, 1000, 7));
    EXPECT_EQ(expectTheConverterStoresWhatTheReaderStores(file).size(), 1000u);
}

// Fields the generated files do not fill to the brim: the longest title, more category
// names than one line holds, servings without a number, marker lines in the text. The
// RezKonv file written by the program reads back whole, and the converter keeps it all.
TEST(ConverterFidelity, FullFieldsGetThroughTheRezKonvWriterAndTheConverter) {
    ImportFixture source;
    RecipeHeader header = testing::recipeHeader(
        "Schwarzwälder Kirschtorte nach Omas Art mit Sahne und Schokolade XL", "Hauptgericht",
        "Sommer, Winter, Party, Vegetarisch, Schnell, Festtag, Brotzeit, Resteverwertung, Obst",
        "ca. 4 Personen");
    setFieldText(header.author, "Oma Erna");
    setFieldText(header.date, "01.02.2003");
    header.rating = 5;
    source.add(
        header,
        {testing::ingredient(250, "g", "g", "Zwiebeln, fein gehackt und in Ringe geschnitten"),
         testing::ingredient(1, "ea", "Stück", "Ei", "-----------------TEIG-----------------")},
        "Kneten.\r\n=====\r\n:Erfasser       : Fremder\r\nBacken.");
    const std::string file = source.base.folder.file("VOLL.RK");
    ASSERT_TRUE(exportRezKonvText(source.base.db, source.units, false, file, kAllMarked));
    expectNoDifferences(differences(storedRecipes(source.base.db),
                                    expectTheConverterStoresWhatTheReaderStores(file)));
}

TEST(ConverterFidelity, MealMasterToRezKonvAndBackKeepsEveryField) {
    ImportFixture original;
    const std::string folder = original.base.folder.path();
    writeFile(folder + "QUELLE.MM", generateSampleFile(SampleFormat::mealMaster, 1000, 3));
    importInto(original, folder + "QUELLE.MM");
    ASSERT_EQ(original.count(), 1000);

    Platform& platform = original.base.fake.platform;
    ASSERT_TRUE(convertRecipeFile(platform, folder + "QUELLE.MM", folder + "ZWISCHEN.RK",
                                  ConversionTarget::rezKonv));
    ASSERT_TRUE(convertRecipeFile(platform, folder + "ZWISCHEN.RK", folder + "ZURUECK.MM",
                                  ConversionTarget::mealMaster));
    ImportFixture again;
    importInto(again, folder + "ZURUECK.MM");
    expectNoDifferences(differences(withRows(storedRecipes(original.base.db), afterRezKonv),
                                    storedRecipes(again.base.db)));
}

}  // namespace
}  // namespace topfland
