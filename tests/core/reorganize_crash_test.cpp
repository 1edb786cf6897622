// The reorganisation stopped at every single file operation in turn, once by a failure and
// once by the process dying there: afterwards the database must open, pass the test and
// still hold every recipe.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/db/maintenance.h"
#include "core/db/open_recovered_database.h"
#include "core/db/title_index.h"
#include "support/faulty_file_system.h"
#include "support/maintenance_fixture.h"

namespace topfland {
namespace {

using testing::FaultyFileSystem;
using testing::RecipeSnapshot;
using testing::TestDatabase;

constexpr int kRecipes = 200;

// The fixture keeps the intact database twice, its recipes as values and its files as bytes. Each
// round puts the bytes back, runs one interrupted reorganisation and compares the recipes found
// afterwards.
class InterruptedReorganisation : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < kRecipes; ++i) {
            const std::string title = "Rezept " + std::to_string(1000 + i);
            testing::RecipeFields fields{.title = title,
                                         .category = "Rubrik " + std::to_string(i % 7),
                                         .cookbook = static_cast<std::uint16_t>(i % 5),
                                         .unitCodes = {"EL", "g "},
                                         .text = "Zubereitung von " + title};
            // Every third recipe has a picture, and the changed ones below are of both kinds: 0
            // and 30 have one, 10 and 20 do not.
            if (i % 3 == 0)
                fields.picture = "BILD" + std::to_string(i) + ".JPG";
            const std::int32_t position = storeTestRecipe(t, fields);
            // Every tenth recipe was changed once, leaving an old record behind.
            if (i % 10 == 0)
                replaceTestRecipe(t, position, fields);
        }
        expected = testing::allRecipes(t);
        for (const auto& entry : std::filesystem::directory_iterator(t.folder.path())) {
            const std::string name = entry.path().filename().string();
            snapshot[name] = testing::readWholeFile(entry.path().string());
        }
    }

    // Removing the whole folder also clears away what the interrupted run before left there, which
    // could otherwise decide the outcome of this round.
    void restoreFolder() {
        std::filesystem::remove_all(t.folder.path());
        std::filesystem::create_directory(t.folder.path());
        for (const auto& [name, bytes] : snapshot)
            testing::writeWholeFile(t.folder.file(name), bytes);
    }

    // Runs the reorganisation over the file system that fails or stops as told.
    void reorganize(
        const std::function<bool(int, testing::FileOperation, const std::string&)>& fails,
        int* operations = nullptr) {
        // A new object for each call, so the numbering of one run does not carry over into the
        // next. Loading the index goes through the same platform as the reorganisation.
        FaultyFileSystem faulty{t.fake.files};
        faulty.fails = fails;
        faulty.syncToDisk = false;
        Platform platform{faulty, t.fake.ui, t.fake.clock, t.fake.trace, t.fake.codepage};
        Database db{platform, t.folder.path()};
        NameTables tables;
        loadIndex(db);
        reorganizeDatabase(db, tables);
        if (operations)
            *operations = faulty.operations();
    }

    // What the program does at its next start, and what the user then finds.
    void expectWholeDatabase() {
        // Opened over the ordinary test file system, so the recovery itself meets no arranged
        // failure.
        Database db{t.fake.platform, t.folder.path()};
        NameTables tables;
        ASSERT_TRUE(openRecoveredDatabase(db, tables).ok);
        // Recovery may have shown messages of its own. Without them, exactly one message below
        // means that the test had nothing to report but its end.
        t.fake.ui.messages.clear();
        testDatabase(db);
        ASSERT_EQ(t.fake.ui.messages.size(), 1u) << t.fake.ui.messages[0].text;
        ASSERT_EQ(t.fake.ui.messages[0].text, "Test beendet !");
        ASSERT_EQ(testing::allRecipes(t), expected);
    }

    TestDatabase t;
    std::vector<RecipeSnapshot> expected;
    std::map<std::string, std::vector<unsigned char>> snapshot;
};

TEST_F(InterruptedReorganisation, AFailureAtAnyFileOperationLosesNothing) {
    int operations = 0;
    restoreFolder();
    reorganize(nullptr, &operations);
    // The undisturbed run sets the length of the loop, so a count of 1000 or less would mean that
    // too little is being tried.
    ASSERT_GT(operations, kRecipes * 5);
    for (int n = 1; n <= operations; ++n) {
        SCOPED_TRACE("failing operation " + std::to_string(n));
        restoreFolder();
        // Only operation n fails and the later ones work again, so the reorganisation keeps
        // running after the failure.
        reorganize(
            [n](int number, testing::FileOperation, const std::string&) { return number == n; });
        expectWholeDatabase();
        // A failed ASSERT inside the helper leaves only the helper, so the loop must be ended
        // here.
        if (HasFatalFailure())
            return;
    }
}

TEST_F(InterruptedReorganisation, ACrashAtAnyFileOperationLosesNothing) {
    int operations = 0;
    restoreFolder();
    reorganize(nullptr, &operations);
    // The extra round lies past the last counted operation: with the same numbering as in the
    // counting run, the reorganisation gets to its end.
    for (int n = 1; n <= operations + 1; ++n) {
        SCOPED_TRACE("crash at operation " + std::to_string(n));
        restoreFolder();
        // The child works on its own copy of the memory but on the same folder. Its death
        // therefore leaves the files as they were at that moment and the parent's objects
        // untouched.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            reorganize(testing::crashAtOperation(n));
            // Ends the child without running destructors or exit handlers; returning instead would
            // let it carry on with the parent's tests.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The arranged crash must end as a normal exit, whatever its code. Death by a signal, such
        // as a real memory fault, fails the test.
        ASSERT_TRUE(WIFEXITED(status));
        expectWholeDatabase();
        if (HasFatalFailure())
            return;
    }
}

}  // namespace
}  // namespace topfland
