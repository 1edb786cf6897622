/*
 * Checks the table of recipe exchange formats from outside: the dialog filters, the recognition of
 * a text sample, the command line keys, and the write and copy functions of the rows. A row is
 * fetched by its key through exchangeFormat, and its functions are called through it. Tests that
 * export use a new ImportFixture for each format and read the resulting file or the database
 * afterwards. Marks are set straight in indexBlock, so an index read has to come before them.
 */
#include "core/exchange/exchange_formats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/db/title_index.h"
#include "core/exchange/meal_master_writer.h"
#include "support/fake_converter.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

// Keeps the order of the rows, so a comparison checks the reading order too, and a failure prints
// keys instead of pointers.
std::vector<std::string_view> keysOf(const std::vector<const ExchangeFormat*>& formats) {
    std::vector<std::string_view> keys;
    for (const ExchangeFormat* format : formats)
        keys.push_back(format->key);
    return keys;
}

TEST(ExchangeFormats, DialogsOfferTheRowsInTheirOrder) {
    using namespace std::string_literals;
    // The s suffix makes a std::string of the whole literal, including the NULs inside it and the
    // one at the end. As a plain C string the text would stop at the first NUL.
    EXPECT_EQ(saveDialogFilters(),
              "Meal-Master Format\0*.mm\0REZKONV Format\0*.rk\0B&S Format\0*.txt\0"
              "schema.org JSON (*.json)\0*.json\0Alle Dateien\0*.*\0"s);
    EXPECT_EQ(openDialogFilters(),
              "Meal-Master,RezKonv,B&S oder schema.org Format\0"
              "*.mm;*.mmf;*.rk;*.txt;*.html;*.htm;*.json\0Alle Dateien\0*.*\0"s);
    // Filter numbers start at 1. After the four formats, 5 is the row "Alle Dateien", which
    // belongs to no format and gives null just like 0 and -1.
    const std::pair<int, const char*> cases[] = {
        {1, "mm"}, {2, "rk"}, {3, "bs"}, {4, "json"}, {5, nullptr}, {0, nullptr}, {-1, nullptr},
    };
    for (const auto& [filter, key] : cases) {
        const ExchangeFormat* format = formatOfSaveFilter(filter);
        ASSERT_EQ(format != nullptr, key != nullptr) << filter;
        if (key) {
            EXPECT_EQ(format->key, key) << filter;
        }
    }
}

TEST(ExchangeFormats, SampleCallsForTheReadersInTheirOrder) {
    // All samples are in capitals. The keys stand in the order in which the readers take their
    // turn, so {"rk", "mm"} and {"mm", "rk"} are different results.
    const struct {
        std::string_view sample;
        std::vector<std::string_view> keys;
    } cases[] = {
        {"MMMMM----- MEAL-MASTER -----", {"mm"}},
        {"========== REZKONV-REZEPT", {"rk"}},
        {"#T1 A", {"bs"}},
        // RezKonv is read first and leaves the others their turn; B&S takes Meal-Master's.
        {"MEAL-MASTER ... ===== REZKONV", {"rk", "mm"}},
        {"#T1 A #ZB KEIN MEAL-MASTER", {"bs"}},
        {"#T1 REZKONV MEAL-MASTER", {"rk", "bs"}},
        // A web page or a JSON file is read alone, whatever it quotes.
        {"<!DOCTYPE HTML><HTML>MMMMM----- MEAL-MASTER ----- #T1", {"json"}},
        {"  <HTML LANG=\"DE\"><HEAD>", {"json"}},
        {"\xEF\xBB\xBF[{\"@TYPE\":\"RECIPE\"}]", {"json"}},
        {"{\"@CONTEXT\":\"HTTPS://SCHEMA.ORG\"}", {"json"}},
        {"<B>FETT</B> IN EINEM TEXT", {}},
        {"NUR TEXT", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keysOf(recognisedFormats(c.sample)), c.keys) << c.sample;
}

TEST(ExchangeFormats, CommandLineExportsWhatNeedsNoConverter) {
    EXPECT_EQ(commandLineExportKeys(), "mm|rk|bs|json");
    // Addresses are compared: both lookups must lead to the same row, not to equal copies.
    EXPECT_EQ(commandLineExportFormat("mm"), &exchangeFormat("mm"));
    EXPECT_EQ(commandLineExportFormat("rk"), &exchangeFormat("rk"));
    EXPECT_EQ(commandLineExportFormat("xx"), nullptr);
}

TEST(ExchangeFormats, WritersWriteTheMarkedRecipesOnly) {
    struct Case {
        const char* key;
        const char* marker;  // a line that only a written recipe has
        const char* empty;   // the file without recipes
    } cases[] = {{"mm", "Title: Gezeigt", ""},
                 {"bs", "#T1 Gezeigt", ""},
                 {"json", "\"name\": \"Gezeigt\"", "[]\n"}};
    for (const Case& c : cases) {
        const ExchangeFormat& format = exchangeFormat(c.key);
        testing::ImportFixture fx;
        fx.base.add("Gezeigt");
        fx.base.add("Nicht markiert");
        const std::string file = fx.base.folder.file("AUS.TXT");

        // findTitle reads the index afresh: the marks are set after it.
        std::int32_t position = 0;
        RecipeHeader wanted = testing::recipeHeader("Gezeigt");
        ASSERT_TRUE(findTitle(fx.base.db, wanted, position));
        for (auto& entry : fx.base.db.indexBlock)
            entry.flags &= ~marked;
        // With no recipe marked the export still succeeds and creates the file: zero bytes for mm
        // and bs, an empty array for json.
        EXPECT_TRUE(format.write(fx.base.db, Settings{}, file)) << c.key;
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(testing::readTextFile(file), c.empty);

        fx.base.db.indexBlock[position].flags |= marked;
        EXPECT_TRUE(format.write(fx.base.db, Settings{}, file)) << c.key;
        const std::string text = testing::readTextFile(file);
        EXPECT_NE(text.find(c.marker), std::string::npos) << text;
        EXPECT_EQ(text.find("Nicht markiert"), std::string::npos) << text;
    }
}

TEST(ExchangeFormats, WritersLeaveTheShownRecipeAsItWas) {
    for (const char* key : {"mm", "bs"}) {
        testing::ImportFixture fx;
        Database& db = fx.base.db;
        fx.base.add("Anderes", 2, "Anderer Text.");
        const std::int32_t shown = fx.base.add("Gezeigt", 1, "Gezeigter Text.");
        fx.base.read(shown);
        // A character in the picture path and a counter in releasePicture reveal it if the export
        // drops the picture of the shown recipe.
        db.currentPicturePath[0] = 'p';
        int released = 0;
        db.releasePicture = [&released] { ++released; };
        const IndexEntry entry = db.currentEntry;
        for (auto& listed : db.indexBlock)
            listed.flags |= marked;
        EXPECT_TRUE(exchangeFormat(key).write(db, Settings{}, fx.base.folder.file("AUS.TXT")));
        EXPECT_EQ(fx.base.text(), "Gezeigter Text.") << key;
        EXPECT_STREQ(db.currentRows[0].text, "row 1") << key;
        // The shown recipe has a single row, so a text at index 1 would be left over from another
        // recipe.
        EXPECT_EQ(db.currentRows[1].text[0], 0) << key;
        EXPECT_EQ(std::memcmp(&db.currentEntry, &entry, sizeof entry), 0) << key;
        EXPECT_EQ(db.currentPicturePath[0], 'p') << key;
        EXPECT_EQ(released, 0) << key;
    }
}

TEST(ExchangeFormats, RezKonvWithoutConverterWritesNothingAndSaysSo) {
    testing::ImportFixture fx;
    fx.base.add("Gezeigt");
    const std::string file = fx.base.folder.file("AUS.RK");
    // False tells the caller that nothing was written. Not even an empty file may be left, unlike
    // after an export without marked recipes.
    EXPECT_FALSE(exchangeFormat("rk").write(fx.base.db, Settings{}, file));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(ExchangeFormats, RezKonvCopyKeepsTheMealMasterBlockWhenTheConverterYieldsNothing) {
    testing::ConverterFixture c;
    c.fx.base.add("Linsensuppe", 2, "Alles kochen.");
    // copy is given no recipe and works on the one read into the database, so the read comes
    // first.
    c.fx.base.read(0);
    const ExchangeFormat& rezKonv = exchangeFormat("rk");
    EXPECT_TRUE(rezKonv.copy(c.fx.base.db, c.fx.settings).starts_with("========== REZKONV"));
    // From here the converter reports a cancelled run, and the result falls back to the
    // Meal-Master text.
    c.converter.answer = ProgramEnd::cancelled;
    EXPECT_EQ(rezKonv.copy(c.fx.base.db, c.fx.settings), copyMealMasterText(c.fx.base.db));
    EXPECT_EQ(exchangeFormat("mm").copy(c.fx.base.db, c.fx.settings),
              copyMealMasterText(c.fx.base.db));
    // copy can be null, as it is for bs, so a caller must test it before the call.
    EXPECT_EQ(exchangeFormat("bs").copy, nullptr);
}

}  // namespace
}  // namespace topfland
