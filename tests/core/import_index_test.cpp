// The index a turbo import builds: its new entries wait and take their places in one merge,
// which must neither change a byte of what the import writes nor let a title stored earlier
// in the same import go unnoticed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/open_database.h"
#include "core/db/title_index.h"
#include "core/exchange/code_page.h"
#include "core/exchange/import_file.h"
#include "core/exchange/sample_generator.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

using testing::crlfLines;
using testing::ImportFixture;

std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// As topfland-cli imports a file: the index fresh from its file, then turbo mode.
void importAsTheToolDoes(ImportFixture& fx, const std::string& path) {
    Database& db = fx.base.db;
    loadIndex(db);
    fx.context.importAborted = false;
    db.currentPicturePath.fill(0);
    db.turboMode = true;
    fx.context.importFileName = path;
    useCharset(fx.context, recogniseImportCharset(fx.context));
    ASSERT_TRUE(importFile(fx.context));
}

// The expected hashes are those of the files that the import wrote when it still put every
// new entry at its place in the index at once (topfland-cli on generated files of the same
// size and seed); checkpoints, however often, must come to the same files.
TEST(ImportIndex, WritesTheSameFilesAsPlacingEveryEntryAtOnce) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> seeds;  // one generated file of 1,500 recipes each
        std::int32_t checkpointStores;
        std::int32_t recipes;
        std::uint64_t index;
        std::uint64_t data;
    } cases[] = {
        {"one file", {11}, 0, 1500, 12492664254003492974ull, 1871067329000242820ull},
        {"one file, a checkpoint every 97 stores",
         {11},
         97,
         1500,
         12492664254003492974ull,
         1871067329000242820ull},
        {"the same file again: nothing new",
         {11, 11},
         0,
         1500,
         12492664254003492974ull,
         1871067329000242820ull},
        {"a second file", {11, 12}, 250, 2991, 17609868096809957611ull, 4872878378039978722ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportFixture fx;
        fx.base.db.checkpointPolicy = {.stores = c.checkpointStores, .milliseconds = 0};
        fx.base.db.currentEntry.cookbook = 7;  // the cookbook on view: imports go to 0 all the same
        for (const std::uint32_t seed : c.seeds) {
            const std::string path = fx.base.folder.file("SAMPLE" + std::to_string(seed) + ".MM");
            testing::writeWholeFile(path, generateSampleFile(SampleFormat::mealMaster, 1500, seed));
            importAsTheToolDoes(fx, path);
        }
        const std::string index = testing::readTextFile(fx.base.folder.file("TOPFLAND.IDX"));
        const std::string data = testing::readTextFile(fx.base.folder.file("TOPFLAND.DAT"));
        EXPECT_EQ(fx.count(), c.recipes);
        for (std::int32_t i = 0; i < fx.count(); ++i)
            ASSERT_EQ(fx.base.db.indexBlock[static_cast<std::size_t>(i)].cookbook, 0) << i;
        EXPECT_EQ(fnv1a(index), c.index);
        EXPECT_EQ(fnv1a(data), c.data);
        // The index in memory after the import is the one in the file.
        ASSERT_EQ(index.size(), 4 + static_cast<std::size_t>(fx.count()) * kEntrySize);
        EXPECT_EQ(index.compare(4, std::string::npos,
                                reinterpret_cast<const char*>(fx.base.db.indexBlock.data()),
                                static_cast<std::size_t>(fx.count()) * kEntrySize),
                  0);
    }
}

std::string mealMaster(const std::string& title) {
    return crlfLines({"MMMMM----- Meal-Master -----", "      Title: " + title, " Categories: Test",
                      "      Yield: 2", "", "      1    EL  Zucker", "", "Umrühren.", "", "MMMMM"});
}

// A title whose key an earlier recipe of the same import has (umlauts spelt out, case
// ignored) is found while its entry still waits for its place, in an empty database as in
// one that holds recipes, and the compare dialog gets the position of that recipe. While it
// asks, and after the import, TOPFLAND.DAT is not held open.
TEST(ImportIndex, FindsTitlesStoredEarlierInTheSameImport) {
    struct Case {
        const char* name;
        std::vector<std::string> stored;  // before the import
        std::int32_t checkpointStores;
    } cases[] = {
        {"empty database", {}, 0},
        {"recipes on both sides", {"Apfelstrudel", "Zwiebelkuchen", "Linsensuppe"}, 0},
        {"a checkpoint after every store", {"Apfelstrudel", "Zwiebelkuchen"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportFixture fx;
        for (const std::string& title : c.stored)
            fx.base.add(title);
        fx.base.db.checkpointPolicy = {.stores = c.checkpointStores, .milliseconds = 0};
        fx.writeImportFile(mealMaster("Käsekuchen") + mealMaster("Brot") +
                           mealMaster("KAESEKUCHEN") + mealMaster("Möhren") + mealMaster("brot"));
        std::vector<std::string> shown;
        fx.context.compare = [&](std::int32_t position, ImportedRecipe) {
            shown.emplace_back(fieldText(fx.base.read(position).title));
            // The user may take a while: meanwhile no instance's reorganisation is to meet
            // TOPFLAND.DAT held open by this one.
            EXPECT_FALSE(fx.base.db.heldDataFile);
            return int{compareSkip};
        };
        loadIndex(fx.base.db);
        fx.base.db.turboMode = true;
        ASSERT_TRUE(importFile(fx.context));
        EXPECT_FALSE(fx.base.db.heldDataFile);  // let go at the end of the import

        EXPECT_EQ(shown, (std::vector<std::string>{"Käsekuchen", "Brot"}));
        const auto expected = static_cast<std::int32_t>(c.stored.size()) + 3;
        EXPECT_EQ(fx.count(), expected);
        ASSERT_FALSE(fx.ui.counters.empty());
        EXPECT_EQ(fx.ui.counters.back(), expected);
        loadIndex(fx.base.db);
        EXPECT_EQ(fx.count(), expected);
        for (std::int32_t p = 1; p < fx.count(); ++p)
            EXPECT_LE(compareNoCase(fx.base.keyAt(p - 1), fx.base.keyAt(p)), 0) << p;
    }
}

// The program may be ended while a compare dialog waits (a kill, a power cut): what the
// import stored before it asked must be in the index on disk then, as a fresh start reads
// it, however far off the next regular checkpoint is.
TEST(ImportIndex, EveryRecipeStoredBeforeTheCompareDialogIsInTheIndexOnDiskWhileItWaits) {
    ImportFixture fx;
    fx.base.add("Brot");
    fx.base.db.checkpointPolicy = {.stores = 0, .milliseconds = 0};  // no regular checkpoint
    fx.writeImportFile(mealMaster("Apfelmus") + mealMaster("Zimtsterne") + mealMaster("BROT") +
                       mealMaster("Möhren") + mealMaster("brot"));
    std::vector<std::vector<std::string>> onDiskWhileAsking;
    fx.context.compare = [&](std::int32_t, ImportedRecipe) {
        testing::FakePlatform fresh;
        Database restarted(fresh.platform, fx.base.folder.path());
        NameTables tables;
        EXPECT_TRUE(openDatabase(restarted, tables).ok);
        std::vector<std::string> titles;
        for (std::int32_t p = 0; p <= restarted.lastEntry; ++p)
            titles.emplace_back(
                fieldText(restarted.indexBlock[static_cast<std::size_t>(p)].titleKey));
        onDiskWhileAsking.push_back(titles);
        return int{compareSkip};
    };
    loadIndex(fx.base.db);
    fx.base.db.turboMode = true;
    ASSERT_TRUE(importFile(fx.context));

    const std::vector<std::vector<std::string>> expected = {
        {"Apfelmus", "Brot", "Zimtsterne"},
        {"Apfelmus", "Brot", "Moehren", "Zimtsterne"}};  // the keys
    EXPECT_EQ(onDiskWhileAsking, expected);
}

// A compare that answers at once (the tool's renaming), or none at all, keeps the import
// going: no checkpoint for a known title, TOPFLAND.DAT held on, and the same recipes stored.
TEST(ImportIndex, AKnownTitleAnsweredAtOnceCostsNoCheckpoint) {
    for (const bool withCompare : {true, false}) {
        SCOPED_TRACE(withCompare ? "renaming compare" : "no compare");
        ImportFixture fx;
        fx.base.add("Brot");
        fx.base.db.checkpointPolicy = {.stores = 0, .milliseconds = 0};  // no regular checkpoint
        fx.writeImportFile(mealMaster("Apfelmus") + mealMaster("BROT") + mealMaster("Möhren"));
        int asked = 0;
        fx.context.compare = nullptr;
        if (withCompare) {
            fx.context.compareWaitsForUser = false;
            fx.context.compare = [&](std::int32_t position, ImportedRecipe) {
                ++asked;
                EXPECT_EQ(fieldText(fx.base.read(position).title), "Brot");
                EXPECT_TRUE(fx.base.db.heldDataFile);
                EXPECT_EQ(testing::readTextFile(fx.base.folder.file("TOPFLAND.IDX")).size(),
                          4 + static_cast<std::size_t>(kEntrySize));  // "Brot" alone
                return int{compareSkip};
            };
        }
        loadIndex(fx.base.db);
        fx.base.db.turboMode = true;
        ASSERT_TRUE(importFile(fx.context));
        EXPECT_EQ(asked, withCompare ? 1 : 0);
        loadIndex(fx.base.db);
        EXPECT_EQ(fx.count(), 3);
    }
}

}  // namespace
}  // namespace topfland
