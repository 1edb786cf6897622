// The reorganisation stopped at every single file operation in turn, once by a failure and
// once by the process dying there: afterwards the database must open, pass the test and
// still hold every recipe. And another instance starting at every step of the swap, while
// the reorganisation stands still there: it waits, and opens the database whole.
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
#include "support/lock_probe.h"
#include "support/maintenance_fixture.h"

namespace topfland {
namespace {

using testing::FaultyFileSystem;
using testing::RecipeSnapshot;
using testing::TestDatabase;

// Also the number a second instance must find, so it has to match what SetUp stores.
constexpr int kRecipes = 200;

// Builds the database once for each test and keeps its files as bytes, so that hundreds of
// interrupted runs can start from the same state without storing the recipes again.
class InterruptedReorganisation : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < kRecipes; ++i) {
            // Counting from 1000 keeps all numbers at four digits, so the titles sort in the order
            // they were stored.
            const std::string title = "Rezept " + std::to_string(1000 + i);
            testing::RecipeFields fields{.title = title,
                                         .category = "Rubrik " + std::to_string(i % 7),
                                         .cookbook = static_cast<std::uint16_t>(i % 5),
                                         .unitCodes = {"EL", "g "},
                                         .text = "Zubereitung von " + title};
            if (i % 3 == 0)
                fields.picture = "BILD" + std::to_string(i) + ".JPG";
            const std::int32_t position = storeTestRecipe(t, fields);
            // Every tenth recipe was changed once, leaving an old record behind.
            if (i % 10 == 0)
                replaceTestRecipe(t, position, fields);
        }
        // Taken before anything is reorganised; this is what must be found after each
        // interruption.
        expected = testing::allRecipes(t);
        for (const auto& entry : std::filesystem::directory_iterator(t.folder.path())) {
            const std::string name = entry.path().filename().string();
            snapshot[name] = testing::readWholeFile(entry.path().string());
        }
    }

    // Removes the whole folder first, because an interrupted run may leave temporary files that
    // the next start would take for its own.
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
        FaultyFileSystem faulty{t.fake.files};
        faulty.fails = fails;
        // The tests end a process, not the machine: what it has written stays with the system even
        // without a sync.
        faulty.syncToDisk = false;
        Platform platform{faulty, t.fake.ui, t.fake.clock, t.fake.trace, t.fake.codepage};
        // A database object of its own, loaded from the files, so that nothing in memory hides
        // what is on disk. The result of the reorganisation is not looked at, since it is expected
        // to fail in most runs.
        Database db{platform, t.folder.path()};
        NameTables tables;
        loadIndex(db);
        reorganizeDatabase(db, tables);
        if (operations)
            *operations = faulty.operations();
    }

    // What the program does at its next start, and what the user then finds.
    void expectWholeDatabase() {
        Database db{t.fake.platform, t.folder.path()};
        NameTables tables;
        ASSERT_TRUE(openRecoveredDatabase(db, tables).ok);
        // The recovery may have had something to say; only the messages of the test that follows
        // count.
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
    // A run without failures, to learn how many operations there are. The numbers stay valid for
    // the later runs because each starts from the same files.
    reorganize(nullptr, &operations);
    // More than five operations for each recipe, or 1000 in all; a counter that missed most of
    // them would let the loop below pass without proving much.
    ASSERT_GT(operations, kRecipes * 5);
    for (int n = 1; n <= operations; ++n) {
        SCOPED_TRACE("failing operation " + std::to_string(n));
        restoreFolder();
        reorganize(
            [n](int number, testing::FileOperation, const std::string&) { return number == n; });
        expectWholeDatabase();
        // A failed ASSERT leaves only the helper it stands in, so the loop has to be ended here.
        if (HasFatalFailure())
            return;
    }
}

TEST_F(InterruptedReorganisation, ACrashAtAnyFileOperationLosesNothing) {
    int operations = 0;
    restoreFolder();
    reorganize(nullptr, &operations);
    // The last round, one past the final operation, never reaches its crash and checks a run that
    // goes through to the end.
    for (int n = 1; n <= operations + 1; ++n) {
        SCOPED_TRACE("crash at operation " + std::to_string(n));
        restoreFolder();
        // The child works on a copy of the memory, so its death leaves traces only in the files,
        // as with a real crash.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            reorganize(testing::crashAtOperation(n));
            // Leaves without the exit handlers and destructors that belong to the parent's copy of
            // the test.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The staged crash is an ordinary exit; an end by a signal would be a real fault in the
        // reorganisation.
        ASSERT_TRUE(WIFEXITED(status));
        expectWholeDatabase();
        if (HasFatalFailure())
            return;
    }
}

// The operations of the swap and around it: every rename and removal of a database file.
std::vector<int> swapSteps(
    const std::function<void(
        const std::function<bool(int, testing::FileOperation, const std::string&)>&)>& reorganize) {
    std::vector<int> steps;
    // Only listens: the answer false lets each operation go ahead, so the numbers are those of an
    // undisturbed run.
    reorganize([&](int number, testing::FileOperation operation, const std::string&) {
        if (operation == testing::FileOperation::rename ||
            operation == testing::FileOperation::remove)
            steps.push_back(number);
        return false;
    });
    return steps;
}

// Opens the database as a starting program does: exit status 0 when it opened without a
// word and holds every recipe.
[[noreturn]] void startAnotherInstance(const std::string& folder) {
    testing::FakePlatform fake;
    Database db{fake.platform, folder};
    NameTables tables;
    const bool opened = openRecoveredDatabase(db, tables).ok;
    loadIndex(db);
    // A forked process can report back only by its exit status. lastEntry is an index, hence the 1
    // added to get the number of recipes.
    _exit(opened && fake.ui.messages.empty() && db.lastEntry + 1 == kRecipes ? 0 : 1);
}

TEST_F(InterruptedReorganisation, AnInstanceStartingAtAnyStepOfTheSwapWaitsAndFindsEveryRecipe) {
    restoreFolder();
    const std::vector<int> steps = swapSteps([&](const auto& watch) { reorganize(watch); });
    ASSERT_GE(steps.size(), 6u);
    // Each step is tried twice: the reorganiser goes on after its pause, or it dies there and
    // leaves the swap half done for the waiting instance.
    for (const bool dies : {false, true}) {
        for (const int n : steps) {
            SCOPED_TRACE(std::string(dies ? "dying" : "going on") + " at operation " +
                         std::to_string(n));
            restoreFolder();
            // Two pipes keep the processes in step: the reorganiser reports on the first that it
            // has reached step n, then blocks on the second until it is told to go on or to die.
            int paused[2];
            int resume[2];
            ASSERT_EQ(pipe(paused), 0);
            ASSERT_EQ(pipe(resume), 0);
            const pid_t reorganiser = fork();
            ASSERT_GE(reorganiser, 0);
            if (reorganiser == 0) {
                reorganize([&](int number, testing::FileOperation, const std::string&) {
                    char go = 0;
                    // The pipes are touched only at step n, as the && stops there for all other
                    // numbers. A failed write or read ends the process just like the letter 'd'.
                    if (number == n && (write(paused[1], "p", 1) != 1 ||
                                        read(resume[0], &go, 1) != 1 || go == 'd')) {
                        _exit(0);
                    }
                    return false;
                });
                _exit(0);
            }
            char signal = 0;
            // Waits for the report, so that the other instance is not started before the swap
            // stands still at step n.
            ASSERT_EQ(read(paused[0], &signal, 1), 1);
            const pid_t starter = fork();
            ASSERT_GE(starter, 0);
            if (starter == 0)
                startAnotherInstance(t.folder.path());
            // The reorganiser is released only once the starter is seen waiting; let go earlier,
            // it might be finished before the two ever met.
            EXPECT_TRUE(testing::untilItWaitsForTheLock(t.folder.path(), starter));
            ASSERT_EQ(write(resume[1], dies ? "d" : "g", 1), 1);
            // Closed in each round, or the descriptors would pile up over all steps.
            for (int fd : {paused[0], paused[1], resume[0], resume[1]})
                close(fd);
            int status = 0;
            ASSERT_EQ(waitpid(reorganiser, &status, 0), reorganiser);
            ASSERT_EQ(waitpid(starter, &status, 0), starter);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            // The starter has checked only the number of recipes and its messages; this compares
            // the content of every one.
            expectWholeDatabase();
            if (HasFatalFailure())
                return;
        }
    }
}

}  // namespace
}  // namespace topfland
