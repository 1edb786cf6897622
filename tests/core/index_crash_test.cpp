// Stores, deletions, a turbo import with checkpoints and the index rebuild stopped at every
// single file operation in turn, once by a failure and once by the process dying there:
// afterwards the database must open, pass its test and hold every recipe whose store
// returned (in turbo mode: whose checkpoint returned), intact.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/maintenance.h"
#include "core/db/open_recovered_database.h"
#include "core/db/rebuild_index.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/db/turbo_index.h"
#include "support/faulty_file_system.h"
#include "support/maintenance_fixture.h"

namespace topfland {
namespace {

using testing::FaultyFileSystem;
using testing::FileOperation;
using testing::TestDatabase;

constexpr int kBaseRecipes = 12;

// The numbers run from 100 to 111, all of three digits, so the titles sort in the order of i.
std::string baseTitle(int i) {
    return "Rezept " + std::to_string(100 + i);
}

std::string baseText(int i) {
    return "Zubereitung " + std::to_string(i);
}

// One change to the database. The title picks the recipe, and text is its new body, which a
// removal leaves unused.
struct Step {
    enum Kind { add, replace, remove } kind;
    std::string title;
    std::string text;
};

struct Scenario {
    const char* name;
    bool turbo = false;
    bool deferPlacement =
        false;             // new entries take their places in the index late, as an import's do
    bool rebuild = false;  // the index is deleted first and rebuilt from the data file
    std::vector<Step> steps{};
};

// What a scenario's runner tells about the steps that took effect: "+title\ttext" for a
// recipe now durably stored, "-title" for one durably deleted.
using Confirm = std::function<void(const std::string&)>;

// Carries out one step and tells whether it succeeded. An add stores a new recipe; replace and
// remove first look up the position by title and fail if it is not there.
bool storeStep(Database& db, const Step& step) {
    RecipeHeader header{};
    setFieldText(header.title, step.title);
    header.ingredientCount = 1;
    db.currentRows[0] = IngredientLine{};
    setFieldText(db.currentRows[0].text, "Zutat von " + step.title);
    // Filled with zeros, so the copied text ends in a NUL.
    std::vector<char> buffer(kMaxRecordSize, 0);
    std::copy(step.text.begin(), step.text.end(), buffer.begin());
    db.currentPicturePath.fill(0);
    std::int32_t position = 0;
    if (step.kind == Step::add) {
        db.currentEntry = IndexEntry{};
        return storeRecipe(db, {header, db.currentRows.data(), buffer.data()}, position, true,
                           db.currentEntry.cookbook);
    }
    if (!findTitle(db, header, position))
        return false;
    if (step.kind == Step::remove)
        return deleteEntry(db, position);
    return storeRecipe(db, {header, db.currentRows.data(), buffer.data()}, position, false,
                       db.currentEntry.cookbook);
}

// "+Brot\tneu 3" or "-Rezept 105". Titles must hold no tab and neither part a line break, since
// the reader splits at the first tab and the crash test sends one confirmation per line.
std::string confirmation(const Step& step) {
    return step.kind == Step::remove ? "-" + step.title : "+" + step.title + "\t" + step.text;
}

// Runs the steps and confirms each one only once it must survive a crash. Without turbo mode that
// is when the store returns; in turbo mode it is when a checkpoint or the final finishTurboIndex
// has written it. A rebuild confirms nothing, as it is to keep the recipes as they are.
void runScenario(Database& db, const Scenario& scenario, const Confirm& confirm) {
    if (scenario.rebuild) {
        rebuildIndex(db);
        return;
    }
    loadIndex(db);
    db.turboMode = scenario.turbo;
    db.turboChanges.deferPlacement = scenario.deferPlacement;
    // Checkpoints depend on the number of stores alone and not on the clock, so that repeated runs
    // do the same file operations in the same order.
    db.checkpointPolicy = {.stores = 3, .milliseconds = 0};
    std::vector<const Step*> unwritten;
    bool failed = false;
    for (const Step& step : scenario.steps) {
        // As an import does: the first failure ends the run.
        if (!storeStep(db, step)) {
            failed = true;
            break;
        }
        if (!scenario.turbo) {
            confirm(confirmation(step));
            continue;
        }
        // Added before the check below, because a checkpoint made during this store has written
        // this step too.
        unwritten.push_back(&step);
        if (!hasTurboChanges(db)) {  // a checkpoint has just written them
            for (const Step* done : unwritten)
                confirm(confirmation(*done));
            unwritten.clear();
        }
    }
    // Called after a failure as well, then with false. The waiting steps are confirmed only if it
    // reports success.
    if (scenario.turbo && finishTurboIndex(db, !failed)) {
        for (const Step* done : unwritten)
            confirm(confirmation(*done));
    }
    db.turboMode = false;
}

// The new titles sort before, after and between the ones already there, and the turbo titles come
// out of order, so entries have to be inserted and not just appended. The rebuild has no steps:
// the twelve base recipes must simply all come back.
const Scenario kScenarios[] = {
    {.name = "stores and deletions",
     .steps = {{Step::add, "Apfelkuchen", "neu 1"},
               {Step::replace, baseTitle(3), "geändert 3"},
               {Step::add, "Zwiebelsuppe", "neu 2"},
               {Step::remove, baseTitle(5), ""},
               {Step::add, "Brot", "neu 3"}}},
    {.name = "turbo import with checkpoints",
     .turbo = true,
     .steps = {{Step::add, "Turbo A", "t1"},
               {Step::add, "Turbo K", "t2"},
               {Step::add, "Turbo B", "t3"},
               {Step::add, "Turbo Z", "t4"},
               {Step::replace, baseTitle(7), "geändert 7"},
               {Step::add, "Turbo C", "t5"},
               {Step::add, "Turbo M", "t6"},
               {Step::add, "Turbo D", "t7"}}},
    {.name = "turbo import with entries placed late",
     .turbo = true,
     .deferPlacement = true,
     .steps = {{Step::add, "Turbo A", "t1"},
               {Step::add, "Turbo K", "t2"},
               {Step::replace, baseTitle(2), "geändert 2"},
               {Step::add, "Turbo B", "t3"},
               {Step::add, "Turbo Z", "t4"},
               {Step::replace, baseTitle(7), "geändert 7"},
               {Step::add, "Turbo C", "t5"},
               {Step::remove, baseTitle(9), ""},
               {Step::add, "Turbo D", "t7"}}},
    {.name = "index rebuild", .rebuild = true},
};

// SetUp builds a database once and keeps its files in memory. Each round then puts the files back,
// runs the scenario with a fault at one operation and opens what is left as a new start would.
class InterruptedIndexWrite : public ::testing::TestWithParam<Scenario> {
  protected:
    void SetUp() override {
        {
            folder = t.folder.path();
            for (int i = 0; i < kBaseRecipes; ++i) {
                testing::RecipeFields spec{.title = baseTitle(i),
                                           .cookbook = static_cast<std::uint16_t>(i % 3),
                                           .unitCodes = {"EL"},
                                           .text = baseText(i)};
                // Recipes 0, 4 and 8 get a picture; 0, 5 and 10 are stored a second time below.
                if (i % 4 == 0)
                    spec.picture = "BILD" + std::to_string(i) + ".JPG";
                const std::int32_t position = storeTestRecipe(t, spec);
                if (i % 5 == 0)  // an older version stays behind in the data file
                    replaceTestRecipe(t, position, spec);
            }
            // Must come before the snapshot, so that every restored folder lacks the index too.
            if (GetParam().rebuild)
                std::filesystem::remove(t.folder.file("TOPFLAND.IDX"));
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                snapshot[entry.path().filename().string()] =
                    testing::readWholeFile(entry.path().string());
            }
        }
    }

    // Wipes the folder first, so files an interrupted run left behind cannot reach the next round.
    // The folder's path must end in a separator, as the name is simply appended.
    void restoreFolder() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        for (const auto& [name, bytes] : snapshot)
            testing::writeWholeFile(folder + name, bytes);
    }

    // Works on a database and a faulty file system of its own, so operation numbers start afresh
    // with each run and nothing in memory carries over. A null fails lets every operation through.
    void run(const std::function<bool(int, FileOperation, const std::string&)>& fails,
             const Confirm& confirm, int* operations = nullptr) {
        FaultyFileSystem faulty{fake.files};
        faulty.fails = fails;
        // Finished writes outlive a process that dies, so the sweep need not wait for the disk.
        faulty.syncToDisk = false;
        Platform platform{faulty, fake.ui, fake.clock, fake.trace, fake.codepage};
        Database db{platform, folder};
        runScenario(db, GetParam(), confirm);
        if (operations)
            *operations = faulty.operations();
    }

    // What the next start finds, against what the run confirmed.
    void expectWholeDatabase(const std::vector<std::string>& confirmed) {
        // title -> texts it may have; absent titles may be missing
        std::map<std::string, std::set<std::string>> allowed;
        // Titles that must be found. An unconfirmed add is allowed but not required.
        std::set<std::string> required;
        for (int i = 0; i < kBaseRecipes; ++i) {
            allowed[baseTitle(i)] = {baseText(i)};
            required.insert(baseTitle(i));
        }
        for (const Step& step : GetParam().steps) {
            if (step.kind != Step::remove)
                allowed[step.title].insert(step.text);
            else
                required.erase(step.title);  // may be gone before the run could say so
        }
        std::set<std::string> deleted;
        for (const std::string& line : confirmed) {
            if (line[0] == '-') {
                required.erase(line.substr(1));
                deleted.insert(line.substr(1));
                continue;
            }
            const std::size_t tab = line.find('\t');
            // In "+Brot\tneu 3" the tab is at 5, so 4 characters from 1 on give "Brot".
            const std::string title = line.substr(1, tab - 1);
            // Replaces the whole set: once the new text is confirmed, the old one counts as a
            // loss.
            allowed[title] = {line.substr(tab + 1)};
            required.insert(title);
        }

        fake.ui.messages.clear();
        Database db{fake.platform, folder};
        NameTables tables;
        ASSERT_TRUE(openRecoveredDatabase(db, tables).ok);
        // Opening may have reported a repair; only the message of testDatabase is to be judged.
        fake.ui.messages.clear();
        testDatabase(db);
        ASSERT_EQ(fake.ui.messages.size(), 1u) << fake.ui.messages[0].text;
        ASSERT_EQ(fake.ui.messages[0].text, "Test beendet !");

        loadIndex(db);
        std::set<std::string> found;
        for (std::int32_t p = 0; p <= db.lastEntry; ++p) {
            RecipeHeader header{};
            ASSERT_TRUE(readRecipe(db, header, db.currentRows.data(), p, ReadMode::wholeRecord));
            const std::string title(fieldText(header.title));
            // A title that comes up twice means that an old and a new entry both survived.
            ASSERT_TRUE(found.insert(title).second) << title << " twice";
            ASSERT_EQ(deleted.count(title), 0u) << title << " was deleted";
            ASSERT_EQ(allowed.count(title), 1u) << title;
            ASSERT_EQ(allowed[title].count(db.recordBuffer.data()), 1u)
                << title << ": " << db.recordBuffer.data();
            ASSERT_EQ(std::string(fieldText(db.currentRows[0].text)).substr(0, 5), "Zutat");
        }
        for (const std::string& title : required)
            ASSERT_EQ(found.count(title), 1u) << title << " is lost";
    }

    TestDatabase t;
    // Refers into t, which therefore has to be declared first.
    testing::FakePlatform& fake = t.fake;
    std::string folder;
    std::map<std::string, std::vector<unsigned char>> snapshot;
};

// A first run without faults checks the scenario itself and counts its operations. Then each
// operation in turn fails once while the later ones work again.
TEST_P(InterruptedIndexWrite, AFailureAtAnyFileOperationLosesNothing) {
    int operations = 0;
    restoreFolder();
    std::vector<std::string> confirmed;
    run(
        nullptr, [&](const std::string& line) { confirmed.push_back(line); }, &operations);
    expectWholeDatabase(confirmed);
    // Guards against a sweep that passes because there was next to nothing to interrupt.
    ASSERT_GT(operations, 10);
    for (int n = 1; n <= operations; ++n) {
        SCOPED_TRACE("failing operation " + std::to_string(n));
        restoreFolder();
        confirmed.clear();
        run([n](int number, FileOperation, const std::string&) { return number == n; },
            [&](const std::string& line) { confirmed.push_back(line); });
        expectWholeDatabase(confirmed);
        // An ASSERT in expectWholeDatabase leaves only that function, so the sweep has to be
        // stopped here.
        if (HasFatalFailure())
            return;
    }
}

// Each round runs the scenario in a forked child that dies at operation n. Its confirmations come
// back through a pipe, since its memory is lost with it.
TEST_P(InterruptedIndexWrite, ACrashAtAnyFileOperationLosesNothing) {
    int operations = 0;
    restoreFolder();
    run(
        nullptr, [](const std::string&) {}, &operations);
    // The extra round lies past the last operation, so there the child runs to its end.
    for (int n = 1; n <= operations + 1; ++n) {
        SCOPED_TRACE("crash at operation " + std::to_string(n));
        restoreFolder();
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(channel[0]);
            run(testing::crashAtOperation(n), [&](const std::string& line) {
                const std::string out = line + "\n";
                // Written straight to the pipe without a buffer, so what was confirmed before the
                // crash still reaches the parent.
                if (write(channel[1], out.data(), out.size()) < 0)
                    _exit(3);
            });
            // Leaves at once, so the child neither runs the rest of the test nor destroys the
            // fixture it shares with the parent.
            _exit(0);
        }
        // While the parent held this end open, its read would wait for ever and not see the end of
        // the data.
        close(channel[1]);
        std::string received;
        char buffer[512];
        // Reads to the end before waiting for the child, which could otherwise block on a full
        // pipe.
        for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<std::size_t>(got));
        close(channel[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The simulated crash has to end with status 0 as well; 3 means that a confirmation could
        // not be sent.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::vector<std::string> confirmed;
        for (std::size_t start = 0, end; (end = received.find('\n', start)) != std::string::npos;
             start = end + 1) {
            confirmed.push_back(received.substr(start, end - start));
        }
        expectWholeDatabase(confirmed);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Sweep, InterruptedIndexWrite, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "index rebuild" becomes "index_rebuild". Scenario names
                             // must still differ after that.
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace topfland
