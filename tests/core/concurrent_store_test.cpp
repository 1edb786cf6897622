// Several instances of the program storing into one database at the same moment.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <string_view>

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

std::string lostCountFile(const std::string& folder, int process) {
    return folder + "VERLOREN" + std::to_string(process) + ".TXT";
}

constexpr std::string_view kLostWarning = " eingelesene Rezepte sind verloren";

// Imports IMPORT<process>.TXT and leaves in VERLOREN<process>.TXT how many of its recipes
// the import reported lost to another instance's reorganisation, followed by any other
// message it gave (which fails the test).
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
    int lost = 0;
    std::string otherMessages;
    for (const testing::RecordedMessage& message : fake.ui.messages) {
        if (message.text.find(kLostWarning) == std::string::npos)
            otherMessages += "\n" + message.text;
        else
            lost += std::atoi(message.text.c_str());
    }
    testing::writeWholeFile(lostCountFile(folder, process), std::to_string(lost) + otherMessages);
    _exit(context.writeFailed ? 2 : otherMessages.empty() ? 0 : 3);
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
// once. Answers how many recipes they reported lost together.
int importAtOnce(TestDatabase& t, bool turbo, const std::function<void()>& meanwhile) {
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
    int lost = 0;
    for (int process = 0; process < kProcesses; ++process) {
        const auto bytes = testing::readWholeFile(lostCountFile(t.folder.path(), process));
        const std::string report(bytes.begin(), bytes.end());
        EXPECT_EQ(report.find('\n'), std::string::npos) << "import " << process << ": " << report;
        lost += std::atoi(report.c_str());
    }
    return lost;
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
        EXPECT_EQ(importAtOnce(t, turbo, [] { usleep(1000); }), 0);
        expectWholeRecipes(t, kProcesses * kRecipesEach);
        if (HasFatalFailure())
            return;
    }
}

// A fifth instance reorganises the database again and again while the four import. A turbo
// import holds TOPFLAND.DAT open from store to store, and each reorganisation replaces it:
// what the imports stored since their last checkpoint is lost then (their records were not
// yet in the index that was copied), and they say how many; everything else stays whole.
TEST_P(ConcurrentImport, ReorganisationsMeanwhileLoseOnlyWhatTheImportsReport) {
    const bool turbo = GetParam();
    for (int run = 0; run < stressRuns(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        TestDatabase t;
        writeImportFiles(t);
        Database other(t.fake.platform, t.folder.path());
        NameTables otherTables;
        ASSERT_TRUE(openDatabase(other, otherTables).ok);
        int reorganisations = 0;
        const int lost = importAtOnce(t, turbo, [&] {
            if (reorganizeDatabase(other, otherTables).replaced)
                ++reorganisations;
        });
        EXPECT_GT(reorganisations, 0);
        if (!turbo) {
            EXPECT_EQ(lost, 0);
        }
        expectWholeRecipes(t, kProcesses * kRecipesEach - lost);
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
