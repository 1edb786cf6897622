// The web import into the database and the schema.org JSON export, and the round trip
// json -> import -> json.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/common/fixed_text.h"
#include "core/exchange/code_page.h"
#include "core/exchange/import_file.h"
#include "core/exchange/schema_org_reader.h"
#include "core/exchange/schema_org_writer.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

using nlohmann::json;

// Text of more than one ingredient row; STAR stands for a character Windows-1252 lacks.
constexpr const char* kPage = R"(<!DOCTYPE html>
<html><head><link rel="canonical" href="https://kochen.example/zwiebelkuchen">
<script type="application/ld+json">{"@context":"https://schema.org","@graph":[
 {"@type":"WebPage","name":"Zwiebelkuchen – Kochseite"},
 {"@type":"Recipe","name":"Schwäbischer Zwiebelkuchen STAR","recipeCategory":"Backen",
  "recipeCuisine":"Deutschland","keywords":"Herbst, Zwiebeln","recipeYield":["12","12 Stücke"],
  "author":{"@type":"Person","name":"Gretel Müller"},"datePublished":"2021-10-03",
  "aggregateRating":{"ratingValue":4.2,"reviewCount":20},"prepTime":"PT30M","totalTime":"PT1H30M",
  "image":["https://kochen.example/zwiebelkuchen.jpg"],
  "recipeIngredient":["1 kg Zwiebeln","200 g Speck, gewürfelt","½ TL Kümmel",
   "4 Eier","Salz und Pfeffer",
   "1 Becher saure Sahne oder Schmand, wer es mag auch etwas Crème fraîche dazu"],
  "recipeInstructions":[{"@type":"HowToSection","name":"Teig","itemListElement":[
    {"@type":"HowToStep","text":"Hefeteig kneten &amp; gehen lassen."}]},
   {"@type":"HowToSection","name":"Belag","itemListElement":[
    {"@type":"HowToStep","text":"Zwiebeln dünsten."},
    {"@type":"HowToStep","text":"Alles verrühren, aufs Blech geben und backen."}]}]}
]}</script></head><body><h1>Zwiebelkuchen</h1></body></html>)";

// Marks every recipe of the fixture's database and exports them all.
json exportAll(testing::ImportFixture& fixture, const std::string& name) {
    // lastEntry is the index of the last recipe, not a count, hence the inclusive bound. The marks
    // are set in memory only.
    for (std::int32_t i = 0; i <= fixture.base.db.lastEntry; ++i)
        fixture.base.db.indexBlock[i].flags |= marked;
    const std::string path = fixture.base.folder.file(name);
    EXPECT_TRUE(exportSchemaOrg(fixture.base.db, false, path, -1));
    // Parsing throws on malformed JSON, so a broken export fails the calling test at this point.
    return json::parse(testing::readTextFile(path));
}

// The export imported into a database of its own and exported from there.
json exportedAgain(const json& exported) {
    // A fresh database is needed: in the first one the title exists already, and the import would
    // skip the recipe as a duplicate.
    testing::ImportFixture second;
    second.writeImportFile(exported.dump());
    importFile(second.context);
    return exportAll(second, "ZWEITE.JSON");
}

class SchemaOrgImport : public ::testing::Test {
  protected:
    // Takes the page as Windows-1252 text and writes it as the UTF-8 file a browser would save.
    // The star can only be put in after the conversion, because the source encoding has no byte
    // for it; a page without STAR goes through unchanged.
    void import(std::string_view windowsText) {
        std::string page = windowsToUtf8(windowsText);
        const std::size_t star = page.find("STAR");
        if (star != std::string::npos)
            page.replace(star, 4, "\xE2\x98\x85");
        fx.writeImportFile(page);
        importFile(fx.context);
    }
    testing::ImportFixture fx;
};

TEST_F(SchemaOrgImport, StoresThePagesRecipeFieldByField) {
    import(kPage);
    ASSERT_EQ(fx.count(), 1);
    // The star has no place in the stored code page and becomes a question mark, so the title has
    // to be looked up in that form.
    const RecipeHeader header = fx.readTitle("Schwäbischer Zwiebelkuchen ?");
    EXPECT_EQ(fieldText(header.category), "Backen");
    // The cuisine has no field of its own; it is put in front of the page's keywords.
    EXPECT_EQ(fieldText(header.keywords), "Deutschland, Herbst, Zwiebeln");
    // Of the two yields on the page, the one that names what is counted is kept, not the bare
    // number.
    EXPECT_EQ(fieldText(header.servings), "12 Stücke");
    EXPECT_EQ(fieldText(header.author), "Gretel Müller");
    EXPECT_EQ(fieldText(header.date), "03.10.2021");
    // The page's 4.2 is stored as the whole number 2. The export test shows that 2 leads back to
    // 4.2.
    EXPECT_EQ(header.rating, 2);
    // Six ingredients on the page make seven rows, because the last one is too long for a single
    // row and is split at a space.
    ASSERT_EQ(header.ingredientCount, 7);
    // The code tells three cases apart: a known unit has its own code, an amount without a known
    // unit has a single blank (4 Eier, 1 Becher), and a row without an amount has an empty code. A
    // leading "- " marks the continuation of the row above.
    struct Row {
        double quantity;
        const char* code;
        const char* text;
    } rows[] = {{1, "kg", "Zwiebeln"},
                {200, "g", "Speck, gewürfelt"},
                {0.5, "ts", "Kümmel"},
                {4, " ", "Eier"},
                {0, "", "Salz und Pfeffer"},
                {1, " ", "Becher saure Sahne oder Schmand, wer es mag auch"},
                {0, "", "- etwas Crème fraîche dazu"}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_DOUBLE_EQ(fx.row(i).quantity, rows[i].quantity) << i;
        EXPECT_EQ(fieldText(fx.row(i).unitCode), rows[i].code) << i;
        EXPECT_EQ(fieldText(fx.row(i).text), rows[i].text) << i;
    }
    // The times go in front and the source and picture at the end, as plain lines. Between them
    // each section name gets a colon, steps are separated by blank lines, and the HTML entity
    // &amp; is decoded to a plain ampersand.
    EXPECT_EQ(fx.text(),
              "Zubereitung: 30 Min., Gesamtzeit: 1 Std. 30 Min.\r\n\r\n"
              "Teig:\r\n\r\n"
              "Hefeteig kneten & gehen lassen.\r\n\r\n"
              "Belag:\r\n\r\n"
              "Zwiebeln dünsten.\r\n\r\n"
              "Alles verrühren, aufs Blech geben und backen.\r\n\r\n"
              "Quelle: https://kochen.example/zwiebelkuchen\r\n"
              "Bild: https://kochen.example/zwiebelkuchen.jpg");
    EXPECT_TRUE(fx.hasCategory("Backen"));
    // The star and the dash of the page's other title: only the recipe's own one counts.
    ASSERT_FALSE(fx.ui.messages.empty());
    EXPECT_NE(fx.ui.messages.back().text.find("1 Zeichen"), std::string::npos);
}

TEST_F(SchemaOrgImport, SaysSoWhenThePageHoldsNoRecipe) {
    import("<!DOCTYPE html><html><body><p>Impressum</p></body></html>");
    EXPECT_EQ(fx.count(), 0);
    // Exactly one message is expected, so the user is not told a second time that nothing was
    // imported.
    ASSERT_EQ(fx.ui.messages.size(), 1u);
    EXPECT_EQ(fx.ui.messages[0].text, kNoWebRecipeMessage);
}

TEST_F(SchemaOrgImport, SkipsATitleThatIsStoredAlready) {
    import(kPage);
    import(kPage);
    // The second import finds the title present: the count stays at 1 and the tally records the
    // recipe as skipped, not as an error.
    EXPECT_EQ(fx.count(), 1);
    EXPECT_EQ(fx.context.tally.skippedDuplicates, 1);
}

TEST_F(SchemaOrgImport, ExportsSchemaOrgJson) {
    import(kPage);
    const json exported = exportAll(fx, "EXPORT.JSON");
    // The export is an array even when it holds a single recipe.
    ASSERT_TRUE(exported.is_array());
    ASSERT_EQ(exported.size(), 1u);
    const json& recipe = exported[0];
    EXPECT_EQ(recipe["@type"], "Recipe");
    // The replaced star cannot be recovered, so the question mark is exported as it is stored.
    EXPECT_EQ(recipe["name"], windowsToUtf8("Schwäbischer Zwiebelkuchen ?"));
    EXPECT_EQ(recipe["recipeCategory"], "Backen");
    EXPECT_EQ(recipe["keywords"], "Deutschland, Herbst, Zwiebeln");
    EXPECT_EQ(recipe["recipeYield"], windowsToUtf8("12 Stücke"));
    EXPECT_EQ(recipe["author"]["name"], windowsToUtf8("Gretel Müller"));
    EXPECT_EQ(recipe["datePublished"], "2021-10-03");
    EXPECT_DOUBLE_EQ(recipe["aggregateRating"]["ratingValue"].get<double>(), 4.2);
    EXPECT_EQ(recipe["prepTime"], "PT30M");
    EXPECT_EQ(recipe["totalTime"], "PT1H30M");
    // The page gave no cooking time, and the export does not work one out from the 90 minutes in
    // total and the 30 of preparation.
    EXPECT_FALSE(recipe.contains("cookTime"));
    // Source and picture were stored as the closing lines of the recipe text; here they are fields
    // of their own again.
    EXPECT_EQ(recipe["url"], "https://kochen.example/zwiebelkuchen");
    EXPECT_EQ(recipe["image"], "https://kochen.example/zwiebelkuchen.jpg");
    EXPECT_EQ(recipe["recipeIngredient"][1], windowsToUtf8("200 g Speck, gewürfelt"));
    // The line is rebuilt from the amount 0.5 and the unit, not copied from the page, so ½ TL
    // comes back as 1/2 Tl.
    EXPECT_EQ(recipe["recipeIngredient"][2], windowsToUtf8("1/2 Tl Kümmel"));
    // The two rows of the split ingredient are joined again and the continuation mark is gone,
    // which gives six entries from seven rows.
    EXPECT_EQ(recipe["recipeIngredient"][5],
              windowsToUtf8("1 Becher saure Sahne oder Schmand, wer es mag auch etwas Crème "
                            "fraîche dazu"));
    const json& sections = recipe["recipeInstructions"];
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[1]["@type"], "HowToSection");
    EXPECT_EQ(sections[1]["name"], "Belag");
    EXPECT_EQ(sections[1]["itemListElement"][0]["@type"], "HowToStep");
    EXPECT_EQ(sections[1]["itemListElement"][0]["text"], windowsToUtf8("Zwiebeln dünsten."));
}

TEST_F(SchemaOrgImport, RoundTripKeepsEveryField) {
    import(kPage);
    const json first = exportAll(fx, "ERSTE.JSON");
    // Compares one export with the next rather than with the page, because the first import
    // already changes spellings such as the star or ½ TL. After that nothing may change; the order
    // of keys within an object plays no part in the comparison.
    EXPECT_EQ(exportedAgain(first), first);
}

TEST_F(SchemaOrgImport, RoundTripOfRecipesTypedByHand) {
    // The heading in dashes belongs to the first row as its section. In the export it turns into
    // an entry of its own, "Teig:", ahead of that row, so three rows make four entries.
    std::vector<IngredientLine> rows = {
        testing::ingredient(2, "tb", "Essl.", "Öl", "-----Teig-----"),
        testing::ingredient(0.25, "l", "l", "Milch"), testing::ingredient(0, "", "", "Salz")};
    RecipeHeader header = testing::recipeHeader("Pfannkuchen", "Süßes", "schnell, Kinder", "4");
    setFieldText(header.author, "Anna");
    setFieldText(header.date, "01.02.2003");
    header.rating = 3;
    // A single line break only wraps the text and becomes a blank in the export; the empty line
    // ends the step. With no section headings in the text, the steps stand directly in the
    // instruction list.
    fx.add(header, rows, "Alles verrühren\r\nund backen.\r\n\r\nHeiß servieren.");
    const json first = exportAll(fx, "ERSTE.JSON");
    EXPECT_EQ(first[0]["recipeIngredient"],
              json({"Teig:", windowsToUtf8("2 Essl. Öl"), "1/4 l Milch", "Salz"}));
    EXPECT_EQ(first[0]["recipeInstructions"][0]["text"],
              windowsToUtf8("Alles verrühren und backen."));
    EXPECT_EQ(exportedAgain(first), first);
}

}  // namespace
}  // namespace topfland
