// Several instances of the program storing into one database at the same moment.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/db/maintenance.h"
#include "core/db/open_database.h"
#include "core/db/open_recovered_database.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/exchange/import_file.h"
#include "core/units/unit_table.h"
#include "support/import_fixture.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::FakePlatform;
using testing::TestDatabase;

constexpr int kProcesses = 4;
constexpr int kRecipesEach = 250;

std::string titleFor(int process, int recipe) {
    return "Rezept " + std::to_string((recipe * 7919 + process * 13) % 1000) + " von Koch " +
           std::to_string(process) + " Nr. " + std::to_string(recipe);
}

[[noreturn]] void storeAsAnotherInstance(const std::string& folder, int process) {
    FakePlatform fake;
    Database db(fake.platform, folder);
    for (int recipe = 0; recipe < kRecipesEach; ++recipe) {
        RecipeHeader header{};
        setFieldText(header.title, titleFor(process, recipe));
        header.ingredientCount = 1;
        setFieldText(db.currentRows[0].text, header.title);
        setFieldText(reinterpret_cast<char(&)[kMaxRecordSize]>(*db.recordBuffer.data()),
                     "Zubereitung von " + titleFor(process, recipe));
        db.currentEntry = IndexEntry{};
        std::int32_t position = 0;
        if (!storeRecipe(db, {header, db.currentRows.data(), db.recordBuffer.data()}, position,
                         true, db.currentEntry.cookbook))
            _exit(2);
    }
    _exit(fake.ui.messages.empty() ? 0 : 3);
}

TEST(ConcurrentStore, FourInstancesKeepAllTheirRecipes) {
    TestDatabase t;
    pid_t children[kProcesses];
    for (int process = 0; process < kProcesses; ++process) {
        children[process] = fork();
        ASSERT_GE(children[process], 0);
        if (children[process] == 0)
            storeAsAnotherInstance(t.folder.path(), process);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    std::int32_t position = -1;
    ASSERT_TRUE(findMarked(t.db, position, Direction::forwards));
    ASSERT_EQ(t.db.lastEntry + 1, kProcesses * kRecipesEach);
    std::set<std::string> titles;
    for (std::int32_t p = 0; p <= t.db.lastEntry; ++p) {
        if (p < t.db.lastEntry) {
            ASSERT_LE(compareNoCase(t.keyAt(p), t.keyAt(p + 1)), 0) << p;
        }
        const RecipeHeader header = t.read(p);
        ASSERT_EQ(t.text(), std::string("Zubereitung von ") + header.title);
        ASSERT_STREQ(t.db.currentRows[0].text, std::string(header.title).substr(0, 49).c_str());
        titles.insert(header.title);
    }
    EXPECT_EQ(titles.size(), static_cast<std::size_t>(kProcesses * kRecipesEach));
    EXPECT_TRUE(t.fake.ui.messages.empty());
}

// Four instances importing 250 recipes each into one database at once, with and without
// turbo mode, run several times (TOPFLAND_STRESS_RUNS sets how often; CI runs the default).
class ConcurrentImport : public ::testing::TestWithParam<bool> {};

std::string importTitle(int process, int recipe) {
    return "Koch " + std::to_string(process) + " Rezept " + std::to_string(1000 + recipe);
}

std::string messagesFile(const std::string& folder, int process) {
    return folder + "MELDUNG" + std::to_string(process) + ".TXT";
}

// Imports IMPORT<process>.TXT and leaves in MELDUNG<process>.TXT the messages it gave: any
// message fails the test.
[[noreturn]] void importAsAnotherInstance(const std::string& folder, int process, bool turbo) {
    FakePlatform fake;
    Database db(fake.platform, folder);
    NameTables tables;
    if (!openRecoveredDatabase(db, tables).ok)
        _exit(4);
    UnitTable units;
    buildUnitTable(units);
    Settings settings;
    ImportContext context(db, tables, units, settings);
    context.importFileName = folder + "IMPORT" + std::to_string(process) + ".TXT";
    // Checkpoints often enough that the instances merge into each other's index many times.
    db.checkpointPolicy = {.stores = 40, .milliseconds = 0};
    loadIndex(db);
    db.turboMode = turbo;
    importFile(context);
    std::string messages;
    for (const testing::RecordedMessage& message : fake.ui.messages)
        messages += message.text + "\n";
    testing::writeWholeFile(messagesFile(folder, process), messages);
    _exit(context.writeFailed ? 2 : messages.empty() ? 0 : 3);
}

int stressRuns() {
    const char* runs = std::getenv("TOPFLAND_STRESS_RUNS");
    return runs ? std::max(1, std::atoi(runs)) : 2;
}

void writeImportFiles(TestDatabase& t) {
    for (int process = 0; process < kProcesses; ++process) {
        std::string text;
        for (int recipe = 0; recipe < kRecipesEach; ++recipe) {
            const std::string title = importTitle(process, recipe);
            text += testing::crlfLines({"MMMMM----- Meal-Master -----", "      Title: " + title,
                                        " Categories: Test", "      Yield: 2", "",
                                        "      1    EL  Zucker", "",
                                        "  Zubereitung von " + title + ".", "", "MMMMM"});
        }
        testing::writeWholeFile(t.folder.file("IMPORT" + std::to_string(process) + ".TXT"), text);
    }
}

// Starts the importing instances; calls meanwhile as long as one of them runs, and at least
// once. Each must have stored every recipe without a message.
void importAtOnce(TestDatabase& t, bool turbo, const std::function<void()>& meanwhile) {
    pid_t children[kProcesses];
    int running = 0;
    for (int process = 0; process < kProcesses; ++process) {
        children[process] = fork();
        if (children[process] == 0)
            importAsAnotherInstance(t.folder.path(), process, turbo);
        if (children[process] > 0)
            ++running;
        else
            ADD_FAILURE() << "no process for import " << process;
    }
    do {
        meanwhile();
        for (pid_t& child : children) {
            int status = 0;
            if (child <= 0 || waitpid(child, &status, WNOHANG) != child)
                continue;
            child = 0;
            --running;
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
    } while (running > 0);
    for (int process = 0; process < kProcesses; ++process) {
        const auto bytes = testing::readWholeFile(messagesFile(t.folder.path(), process));
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "") << "import " << process;
    }
}

// Every entry points at its own whole record, no title twice, and the database test is clean.
void expectWholeRecipes(TestDatabase& t, int count) {
    loadIndex(t.db);
    ASSERT_EQ(t.db.lastEntry + 1, count);
    std::set<std::string> titles;
    for (std::int32_t p = 0; p <= t.db.lastEntry; ++p) {
        const RecipeHeader header = t.read(p);
        ASSERT_EQ(t.keyAt(p), std::string(header.title)) << p;
        ASSERT_NE(t.text().find("Zubereitung von " + std::string(header.title)), std::string::npos)
            << header.title;
        titles.insert(header.title);
    }
    EXPECT_EQ(titles.size(), static_cast<std::size_t>(count));
    t.fake.ui.messages.clear();
    testDatabase(t.db);
    ASSERT_EQ(t.fake.ui.messages.size(), 1u) << t.fake.ui.messages[0].text;
}

TEST_P(ConcurrentImport, FourImportsKeepAllTheirRecipes) {
    const bool turbo = GetParam();
    for (int run = 0; run < stressRuns(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        TestDatabase t;
        writeImportFiles(t);
        importAtOnce(t, turbo, [] { usleep(1000); });
        expectWholeRecipes(t, kProcesses * kRecipesEach);
        if (HasFatalFailure())
            return;
    }
}

// A fifth instance reorganises the database again and again while the four import, with a
// short pause between two reorganisations and at most a few of them. A store waits for a
// running reorganisation and gets in before the next one; a turbo import holds TOPFLAND.DAT
// open from store to store, so a reorganisation waits until it ends. Nothing is lost.
TEST_P(ConcurrentImport, ReorganisationsMeanwhileLoseNothing) {
    constexpr int kMostReorganisations = 8;
    const bool turbo = GetParam();
    for (int run = 0; run < stressRuns(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        TestDatabase t;
        writeImportFiles(t);
        Database other(t.fake.platform, t.folder.path());
        NameTables otherTables;
        ASSERT_TRUE(openDatabase(other, otherTables).ok);
        int reorganisations = 0;
        importAtOnce(t, turbo, [&] {
            if (reorganisations < kMostReorganisations &&
                reorganizeDatabase(other, otherTables).replaced)
                ++reorganisations;
            usleep(2000);
        });
        EXPECT_GT(reorganisations, 0);
        expectWholeRecipes(t, kProcesses * kRecipesEach);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ConcurrentImport, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "turbo" : "normal";
                         });

}  // namespace
}  // namespace topfland
