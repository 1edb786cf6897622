// Many instances on one database at once: one reorganises again and again while others
// start, read, export, import in turbo mode and without, and rebuild the index. Each
// instance is a process of its own and ends with status 0 only when every step of it went
// without a word. Afterwards every recipe whose store returned is there once, readable, in
// its cookbook. TOPFLAND_STRESS_ROUNDS sets how many rounds each instance makes (CI runs
// the default; by hand, a few hundred).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/database_lock.h"
#include "core/db/maintenance.h"
#include "core/db/open_recovered_database.h"
#include "core/db/rebuild_index.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/exchange/import_file.h"
#include "core/exchange/meal_master_writer.h"
#include "core/units/unit_table.h"
#include "support/import_fixture.h"
#include "support/maintenance_fixture.h"

namespace topfland {
namespace {

using testing::FakePlatform;
using testing::TestDatabase;

constexpr int kFirstRecipes = 60;
constexpr int kRecipesPerImport = 40;

int rounds() {
    const char* given = std::getenv("TOPFLAND_STRESS_ROUNDS");
    return given ? std::max(1, std::atoi(given)) : 3;
}

std::string firstTitle(int i) {
    return "Grundrezept " + std::to_string(100 + i);
}

std::uint16_t firstCookbook(int i) {
    return static_cast<std::uint16_t>(1 + i % 5);
}

std::string importFileName(const std::string& folder, bool turbo, int round) {
    return folder + (turbo ? "TURBO" : "EINZELN") + std::to_string(round) + ".TXT";
}

std::string importedTitle(bool turbo, int round, int recipe) {
    return std::string(turbo ? "Turbo" : "Einzeln") + " " + std::to_string(round) + "-" +
           std::to_string(100 + recipe);
}

void writeImportFiles(const std::string& folder) {
    for (const bool turbo : {false, true}) {
        for (int round = 0; round < rounds(); ++round) {
            std::string text;
            for (int recipe = 0; recipe < kRecipesPerImport; ++recipe) {
                const std::string title = importedTitle(turbo, round, recipe);
                text += testing::crlfLines({"MMMMM----- Meal-Master -----", "      Title: " + title,
                                            " Categories: Test", "      Yield: 2", "",
                                            "      1    EL  Zucker", "",
                                            "  Zubereitung von " + title + ".", "", "MMMMM"});
            }
            testing::writeWholeFile(importFileName(folder, turbo, round), text);
        }
    }
}

// One instance of the program: opened as at a start, then one step per round. True when
// everything went without a message.
using Step = std::function<bool(Database& db, NameTables& tables, int round)>;

[[noreturn]] void runInstance(const std::string& folder, const Step& step) {
    FakePlatform fake;
    fake.ui.answers.clear();
    bool fine = true;
    for (int round = 0; round < rounds() && fine; ++round) {
        Database db(fake.platform, folder);
        NameTables tables;
        fine = openRecoveredDatabase(db, tables).ok && db.lastEntry + 1 >= kFirstRecipes &&
               step(db, tables, round);
        // The reorganisation's question is the one message that belongs to the work.
        std::erase_if(fake.ui.messages, [](const testing::RecordedMessage& message) {
            return message.kind == MessageKind::destructiveQuestion;
        });
        fine = fine && fake.ui.messages.empty();
    }
    for (const testing::RecordedMessage& message : fake.ui.messages)
        std::fprintf(stderr, "%s\n", message.text.c_str());
    _exit(fine ? 0 : 1);
}

bool reorganise(Database& db, NameTables& tables, int) {
    const bool replaced = reorganizeDatabase(db, tables).replaced;
    usleep(1000);  // a pause between two, as a user would make
    return replaced;
}

bool readAll(Database& db, NameTables&, int) {
    const auto lock = lockDatabase(db, DatabaseAccess::read);
    loadIndex(db);
    RecipeCopy copy;
    for (std::int32_t p = 0; p <= db.lastEntry; ++p) {
        if (!readRecipeCopy(db, p, copy) || copy.damaged)
            return false;
    }
    return true;
}

bool exportAll(Database& db, NameTables&, int) {
    const auto lock = lockDatabase(db, DatabaseAccess::read);
    loadIndex(db);
    for (std::int32_t p = 0; p <= db.lastEntry; ++p)
        db.indexBlock[static_cast<std::size_t>(p)].flags |= marked;
    return exportMealMaster(db, false, db.pathOf("EXPORT.TXT"), kAllMarked);
}

Step importing(bool turbo) {
    return [turbo](Database& db, NameTables& tables, int round) {
        UnitTable units;
        buildUnitTable(units);
        Settings settings;
        ImportContext context(db, tables, units, settings);
        context.importFileName = importFileName(db.programFolder, turbo, round);
        db.checkpointPolicy = {.stores = 15, .milliseconds = 0};
        loadIndex(db);
        db.turboMode = turbo;
        return importFile(context) && !context.writeFailed;
    };
}

bool rebuild(Database& db, NameTables&, int) {
    const RebuildResult result = rebuildIndex(db);
    // Every record of the data file is named by the index whenever nobody is storing: a
    // record found without an entry would come back in cookbook 0, or twice.
    return result.written && result.recovered == 0;
}

bool justStart(Database&, NameTables&, int) {
    return true;
}

TEST(ManyInstances, AReorganisationBesideStartsReadsExportsImportsAndRebuildsLosesNothing) {
    TestDatabase t;
    for (int i = 0; i < kFirstRecipes; ++i)
        t.add(firstTitle(i), 1, "Zubereitung von " + firstTitle(i), firstCookbook(i));
    writeImportFiles(t.folder.path());

    const std::map<std::string, Step> instances = {
        {"reorganising", reorganise},
        {"starting", justStart},
        {"reading", readAll},
        {"exporting", exportAll},
        {"importing in turbo mode", importing(true)},
        {"importing without", importing(false)},
        {"rebuilding the index", rebuild},
    };
    std::map<pid_t, std::string> running;
    for (const auto& [name, step] : instances) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            runInstance(t.folder.path(), step);
        running[child] = name;
    }
    for (const auto& [child, name] : running) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << ": " << status;
    }

    std::map<std::string, std::uint16_t> expected;
    for (int i = 0; i < kFirstRecipes; ++i)
        expected[firstTitle(i)] = firstCookbook(i);
    for (const bool turbo : {false, true}) {
        for (int round = 0; round < rounds(); ++round) {
            for (int recipe = 0; recipe < kRecipesPerImport; ++recipe)
                expected[importedTitle(turbo, round, recipe)] = 0;
        }
    }
    std::map<std::string, std::uint16_t> found;
    for (const testing::RecipeSnapshot& recipe : testing::allRecipes(t)) {
        EXPECT_EQ(found.count(recipe.title), 0u) << "twice: " << recipe.title;
        EXPECT_NE(recipe.text.find("Zubereitung von " + recipe.title), std::string::npos)
            << recipe.title;
        found[recipe.title] = recipe.cookbook;
    }
    EXPECT_EQ(found, expected);
    t.fake.ui.messages.clear();
    testDatabase(t.db);
    ASSERT_EQ(t.fake.ui.messages.size(), 1u) << t.fake.ui.messages[0].text;
}

}  // namespace
}  // namespace topfland
