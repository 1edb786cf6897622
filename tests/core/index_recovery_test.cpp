// A lost or damaged index, a full disk and the smaller faults around them: the data file is
// never emptied, the index comes back from it, a failed write stops an import with one
// message and leaves the database as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/maintenance.h"
#include "core/db/open_database.h"
#include "core/db/rebuild_index.h"
#include "core/db/record_store.h"
#include "core/db/stored_record.h"
#include "core/db/title_index.h"
#include "core/exchange/export_loop.h"
#include "core/exchange/import_file.h"
#include "support/faulty_file_system.h"
#include "support/import_fixture.h"
#include "support/maintenance_fixture.h"

namespace topfland {
namespace {

using testing::FaultyFileSystem;
using testing::FileOperation;
using testing::RecipeFields;
using testing::TestDatabase;

// Gives the messages as a plain list, so that one comparison checks their number, order and
// wording.
std::vector<std::string> texts(const testing::FakeInteraction& ui) {
    std::vector<std::string> result;
    for (const auto& message : ui.messages)
        result.push_back(message.text);
    return result;
}

std::vector<unsigned char> fileBytes(const TestDatabase& t, const char* name) {
    return testing::readWholeFile(t.folder.file(name));
}

// Titles and texts of every recipe, in index order.
std::vector<std::string> contents(TestDatabase& t) {
    // Cookbook and flags are not part of the lines. A rebuild may change both, and the result must
    // still compare equal to the state before.
    std::vector<std::string> result;
    for (const auto& recipe : testing::allRecipes(t))
        result.push_back(recipe.title + "|" + recipe.text + "|" + recipe.picture);
    return result;
}

// Three recipes from four stores: the first version of "Zwiebelsuppe" is superseded, so a rebuild
// has to choose the later one. They are stored in the order Apfelkuchen, Zwiebelsuppe, Brot, while
// the index lists Brot second. The messages are cleared so that a test counts only those it causes
// itself.
void fill(TestDatabase& t) {
    storeTestRecipe(t, {.title = "Apfelkuchen", .cookbook = 4, .text = "backen"});
    const std::int32_t soup = storeTestRecipe(
        t,
        {.title = "Zwiebelsuppe", .cookbook = 2, .picture = "SUPPE.JPG", .text = "erste Fassung"});
    replaceTestRecipe(
        t, soup,
        {.title = "Zwiebelsuppe", .cookbook = 2, .picture = "SUPPE.JPG", .text = "zweite Fassung"});
    storeTestRecipe(t,
                    {.title = "Brot", .cookbook = 1, .unitCodes = {"g ", "EL"}, .text = "kneten"});
    t.fake.ui.messages.clear();
}

// Opens the folder again as the program does at its start.
bool reopen(TestDatabase& t) {
    // A second Database on the same folder, gone again on return. Callers then look at the result
    // through t, which has to notice the new index.
    Database db{t.fake.platform, t.folder.path()};
    NameTables tables;
    return openDatabase(db, tables).ok;
}

TEST(MissingIndex, TheDataFileIsKeptAndTheIndexRebuiltFromIt) {
    TestDatabase t;
    fill(t);
    // Contents and data bytes are taken while the index still exists. They are what the rebuilt
    // state is measured against.
    const auto expected = contents(t);
    const auto data = fileBytes(t, "TOPFLAND.DAT");
    std::filesystem::remove(t.folder.file("TOPFLAND.IDX"));

    ASSERT_TRUE(reopen(t));
    EXPECT_EQ(fileBytes(t, "TOPFLAND.DAT"), data) << "never truncated";
    ASSERT_EQ(t.fake.ui.messages.size(), 1u);
    EXPECT_EQ(t.fake.ui.messages[0].text,
              "Der Index TOPFLAND.IDX fehlt.\nDer Index TOPFLAND.IDX wurde aus TOPFLAND.DAT neu "
              "aufgebaut: 3 Rezepte.\n3 davon wurden aus der Datendatei wiedergewonnen; sie "
              "stehen im Kochbuch \"Neu importierte Rezepte\" und sind markiert.\nAuch früher "
              "gelöschte Rezepte können so wieder erscheinen.");
    // The changed recipe comes back in its last version, the picture path with it.
    EXPECT_EQ(contents(t), expected);
    // The cookbooks 4, 2 and 1 given in fill are not recovered: all three recipes end in cookbook
    // 0 and are marked. The picture flag has to agree with the path found in the record, which
    // only "Zwiebelsuppe" has.
    for (const auto& recipe : testing::allRecipes(t)) {
        EXPECT_EQ(recipe.cookbook, 0);
        EXPECT_TRUE(recipe.flags & marked);
        EXPECT_EQ((recipe.flags & hasPicture) != 0, !recipe.picture.empty()) << recipe.title;
    }
    t.fake.ui.messages.clear();
    // The rebuilt index must also satisfy the database's own test, whose closing message is then
    // the only one.
    testDatabase(t.db);
    EXPECT_EQ(texts(t.fake.ui), std::vector<std::string>{"Test beendet !"});
}

TEST(MissingIndex, AnEmptyDataFileGetsAnEmptyIndexWithoutAWord) {
    TestDatabase t;
    std::filesystem::remove(t.folder.file("TOPFLAND.IDX"));
    ASSERT_TRUE(reopen(t));
    EXPECT_TRUE(t.fake.ui.messages.empty());
    // The index begins with the position of the last entry as four bytes. An empty index holds -1
    // there, which gives four times 0xFF, and no entries follow.
    EXPECT_EQ(fileBytes(t, "TOPFLAND.IDX"), (std::vector<unsigned char>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(fileBytes(t, "TOPFLAND.DAT").empty());
}

TEST(DamagedIndex, TheRebuildKeepsTheReadableEntriesAndFindsTheLostOnes) {
    TestDatabase t;
    fill(t);
    const auto expected = contents(t);
    // Cut the index after its first entry: the count still names three.
    auto index = fileBytes(t, "TOPFLAND.IDX");
    // Keeps the 4 bytes of the head, one whole entry and 30 bytes of the second. The head still
    // gives 2 as the last position, so two entries have to be found again in the data file.
    index.resize(4 + kEntrySize + 30);
    testing::writeWholeFile(t.folder.file("TOPFLAND.IDX"), index);

    ASSERT_TRUE(reopen(t));
    ASSERT_EQ(t.fake.ui.messages.size(), 1u);
    EXPECT_EQ(t.fake.ui.messages[0].text.substr(0, 37), "Der Index TOPFLAND.IDX ist beschädigt");
    EXPECT_EQ(contents(t), expected);
    const auto recipes = testing::allRecipes(t);
    // "Apfelkuchen" sorts first, so its entry is the one that survived the cut, and the cookbook
    // is read from there rather than reset.
    EXPECT_EQ(recipes[0].title, "Apfelkuchen");
    EXPECT_EQ(recipes[0].cookbook, 4) << "the readable entry keeps its cookbook";
}

TEST(DamagedIndex, TheRebuildStepsOverACutOffRecord) {
    TestDatabase t;
    storeTestRecipe(t, {.title = "Erstes", .text = "eins"});
    // The remains of a record whose write was cut off, then a whole one behind them.
    auto data = fileBytes(t, "TOPFLAND.DAT");
    // Read as a length with the lowest byte first, the start announces 64 bytes, but only three
    // follow before the next record. A scan that believed the length would jump past the beginning
    // of "Zweites".
    const std::vector<unsigned char> cut = {0x40, 0x00, 0x00, 0x00, 0x11, 0x22, 0x33};
    data.insert(data.end(), cut.begin(), cut.end());
    testing::writeWholeFile(t.folder.file("TOPFLAND.DAT"), data);
    storeTestRecipe(t, {.title = "Zweites", .picture = "C:\\BILDER\\ZWEI.JPG", .text = "zwei"});
    const auto expected = contents(t);

    std::filesystem::remove(t.folder.file("TOPFLAND.IDX"));
    // The rebuild is called directly here, so its result can be checked: the fragment does not
    // count as a recipe and does not make the rebuild fail.
    const RebuildResult result = rebuildIndex(t.db);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.recipes, 2);
    EXPECT_EQ(contents(t), expected);
}

TEST(DamagedIndex, ADamagedCountIsReportedOnceNotAtEveryRead) {
    TestDatabase t;
    fill(t);
    auto index = fileBytes(t, "TOPFLAND.IDX");
    // The first byte is the lowest of the last position, so 9 stands for entries 0 to 9 while the
    // file holds three.
    index[0] = 9;  // claims ten entries
    testing::writeWholeFile(t.folder.file("TOPFLAND.IDX"), index);
    RecipeHeader header{};
    // Nine reads of the three entries that do exist must together give one message, so the report
    // may not be repeated with each access.
    for (int round = 0; round < 3; ++round) {
        for (std::int32_t p = 0; p < 3; ++p)
            readRecipe(t.db, header, t.db.currentRows.data(), p, ReadMode::wholeRecord);
    }
    EXPECT_EQ(t.fake.ui.messages.size(), 1u);
}

// After the swap the order is Brot, Apfelkuchen, Zwiebelsuppe. Only the first pair descends, so
// one place is reported, and the test still runs to its end.
TEST(DatabaseTest, FindsAnIndexOutOfOrder) {
    TestDatabase t;
    fill(t);
    auto index = fileBytes(t, "TOPFLAND.IDX");
    // Swap the first two entries.
    std::swap_ranges(index.begin() + 4, index.begin() + 4 + kEntrySize,
                     index.begin() + 4 + kEntrySize);
    testing::writeWholeFile(t.folder.file("TOPFLAND.IDX"), index);
    testDatabase(t.db);
    EXPECT_EQ(texts(t.fake.ui),
              (std::vector<std::string>{
                  "Der Index ist nicht richtig sortiert (1 Stelle).\nBitte die Datenbank "
                  "reorganisieren.",
                  "Test beendet !"}));
}

TEST(Export, SkipsDamagedRecipesAndSaysHowMany) {
    TestDatabase t;
    fill(t);
    loadIndex(t.db);
    // Damage the record of "Apfelkuchen", the first entry: its length cannot be right.
    auto data = fileBytes(t, "TOPFLAND.DAT");
    data[static_cast<std::size_t>(t.db.indexBlock[0].dataOffset) + 3] = 0x7F;
    testing::writeWholeFile(t.folder.file("TOPFLAND.DAT"), data);
    std::vector<std::string> titles;
    const bool written = exportRecipes(t.db, false, t.folder.file("EXPORT.TXT"), -1,
                                       [&](std::string&, const RecipeCopy& recipe) {
                                           titles.emplace_back(fieldText(recipe.header.title));
                                       });
    EXPECT_TRUE(written);
    EXPECT_EQ(titles, (std::vector<std::string>{"Brot", "Zwiebelsuppe"}));
    EXPECT_EQ(texts(t.fake.ui),
              std::vector<std::string>{"1 Rezept ist beschädigt und wurde nicht exportiert.\n"
                                       "Bitte die Datenstrukturen testen."});
}

// Gives the offset just behind the furthest record that the index names and that can be read, or 0
// when there is none. The test on a full disk compares it with the size of the data file.
std::int64_t endOfLastRecord(TestDatabase& t) {
    loadIndex(t.db);
    OpenStatus status;
    auto data = t.fake.files.open(t.folder.file("TOPFLAND.DAT"), OpenMode::readOnly, status);
    std::int64_t end = 0;
    StoredRecord record;
    for (std::int32_t p = 0; p <= t.db.lastEntry; ++p) {
        const IndexEntry& entry = t.db.indexBlock[static_cast<std::size_t>(p)];
        // The index is sorted by title and not by place in the file, so the last entry need not be
        // the last record and the largest end is kept. Entries whose record is unreadable add
        // nothing.
        if (readStoredRecord(*data, data->size(), entry, record) == RecordStatus::ok)
            end = std::max(end, entry.dataOffset + storedSize(record.block, record));
    }
    return end;
}

// Builds an import text with count small recipes. Starting at 1000 keeps the numbers at four
// digits and the titles distinct: 40 recipes with the prefix "Neu" run from "Neu 1000" to "Neu
// 1039".
std::string mealMasterRecipes(int count, const std::string& prefix) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += testing::crlfLines({"MMMMM----- Meal-Master -----",
                                    "      Title: " + prefix + " " + std::to_string(1000 + i),
                                    " Categories: Test", "      Yield: 2", "",
                                    "      1    EL  Zucker", "", "  Umrühren.", "", "MMMMM"});
    }
    return text;
}

struct ImportEnd {
    bool writeFailed;
    bool aborted;
};

// Imports the fixture's file through a file system that fails as told, with a checkpoint
// after that many stores (0: none).
ImportEnd importThrough(testing::ImportFixture& f,
                        const std::function<bool(int, FileOperation, const std::string&)>& fails,
                        bool turbo, std::int32_t checkpointStores) {
    FaultyFileSystem faulty{f.base.fake.files};
    faulty.fails = fails;
    Platform platform{faulty, f.base.fake.ui, f.base.fake.clock, f.base.fake.trace,
                      f.base.fake.codepage};
    Database db{platform, f.base.folder.path()};
    db.checkpointPolicy = {.stores = checkpointStores, .milliseconds = 0};
    ImportContext context{db, f.base.tables, f.units, f.settings};
    context.importFileName = f.context.importFileName;
    loadIndex(db);
    db.turboMode = turbo;
    importFile(context);
    return {context.writeFailed, context.importAborted};
}

// A write that fails part-way (the disk is full) during an import, in both modes.
class FullDisk : public ::testing::TestWithParam<bool> {};

TEST_P(FullDisk, TheFirstFailedWriteStopsTheImportWithOneMessage) {
    const bool turbo = GetParam();
    struct Case {
        const char* name;
        const char* file;
        int nth;  // which write of that file fails
    } cases[] = {
        {"a record", "/TOPFLAND.DAT", 15},
        {"the index", "/TOPFNEU.IDX", turbo ? 2 : 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ImportFixture f;
        fill(f.base);
        const auto before = contents(f.base);
        f.writeImportFile(mealMasterRecipes(40, "Neu"));
        const ImportEnd end =
            importThrough(f, testing::failNth(FileOperation::write, c.file, c.nth), turbo, 5);
        EXPECT_TRUE(end.writeFailed);
        EXPECT_TRUE(end.aborted);
        ASSERT_EQ(f.base.fake.ui.messages.size(), 1u);
        EXPECT_NE(f.base.fake.ui.messages[0].text.find("Ist die Festplatte voll"),
                  std::string::npos);
        // Everything stored before is there; of the new recipes, only whole ones.
        const auto after = contents(f.base);
        for (const std::string& recipe : before)
            EXPECT_NE(std::find(after.begin(), after.end(), recipe), after.end()) << recipe;
        f.base.fake.ui.messages.clear();
        testDatabase(f.base.db);
        EXPECT_EQ(texts(f.base.fake.ui), std::vector<std::string>{"Test beendet !"});
        EXPECT_FALSE(f.base.fake.files.exists(f.base.folder.file("TOPFNEU.IDX")));
        if (std::string(c.file) == "/TOPFLAND.DAT") {
            // The record cut off by the failure was taken back: the file ends with the
            // last record the index names.
            EXPECT_EQ(static_cast<std::int64_t>(fileBytes(f.base, "TOPFLAND.DAT").size()),
                      endOfLastRecord(f.base));
        }
    }
}

// The index cannot be written at the end of a turbo import, which wrote no checkpoint: all
// its recipes lie in TOPFLAND.DAT without an entry. The import fails (it used to end as if
// it had succeeded), says how many recipes the index lacks, and the rebuild brings them back.
TEST(FullDiskAtTheEnd, ATurboImportWhoseIndexCannotBeWrittenSaysWhatItLacks) {
    testing::ImportFixture f;
    fill(f.base);
    f.writeImportFile(mealMasterRecipes(40, "Neu"));
    const auto everyIndexWrite = [](int, FileOperation operation, const std::string& path) {
        return operation == FileOperation::write && path.ends_with("/TOPFNEU.IDX");
    };
    EXPECT_TRUE(importThrough(f, everyIndexWrite, true, 0).writeFailed);
    const std::vector<std::string> said = texts(f.base.fake.ui);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[1].rfind("40 eingelesene Rezepte stehen in TOPFLAND.DAT, aber nicht im Index."
                            "\nBitte \"Index neu aufbauen\"",
                            0),
              0u)
        << said[1];
    const std::int32_t before = f.count();
    const RebuildResult rebuilt = rebuildIndex(f.base.db);
    EXPECT_EQ(rebuilt.recovered, 40);
    EXPECT_EQ(rebuilt.recipes, before + 40);
}

INSTANTIATE_TEST_SUITE_P(Modes, FullDisk, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "turbo" : "normal";
                         });

}  // namespace
}  // namespace topfland
