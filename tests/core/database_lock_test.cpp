// The database lock between instances: which accesses go together, nested locks of one
// instance, the message when the wait runs out, and the order of the waiters.
#include "core/db/database_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "core/db/maintenance.h"
#include "core/db/open_database.h"
#include "core/db/record_store.h"
#include "support/lock_probe.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::FakePlatform;
using testing::TestDatabase;

constexpr DatabaseAccess kRead = DatabaseAccess::read;
constexpr DatabaseAccess kChange = DatabaseAccess::change;
constexpr DatabaseAccess kExclusive = DatabaseAccess::exclusive;

// A second instance in the same process: its own open of TOPFLAND.LCK, so the lock keeps
// it out as it would keep out another process. It tries once and does not wait.
struct OtherInstance {
    explicit OtherInstance(const std::string& folder) : db(fake.platform, folder) {
        db.lock.waitMilliseconds = 0;
    }
    FakePlatform fake;
    Database db;
};

TEST(DatabaseLock, AccessesKeepEachOtherOutAsTheySay) {
    const struct {
        DatabaseAccess held;
        DatabaseAccess wanted;
        bool taken;
    } cases[] = {
        {kRead, kRead, true},       {kRead, kChange, true},       {kRead, kExclusive, false},
        {kChange, kRead, true},     {kChange, kChange, false},    {kChange, kExclusive, false},
        {kExclusive, kRead, false}, {kExclusive, kChange, false}, {kExclusive, kExclusive, false},
    };
    TestDatabase t;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.held)) + " then " +
                     std::to_string(static_cast<int>(c.wanted)));
        OtherInstance other(t.folder.path());
        {
            const auto held = lockDatabase(t.db, c.held);
            ASSERT_TRUE(held);
            EXPECT_EQ(static_cast<bool>(lockDatabase(other.db, c.wanted)), c.taken);
            EXPECT_EQ(other.fake.ui.messages.size(), c.taken ? 0u : 1u);
        }
        EXPECT_TRUE(lockDatabase(other.db, kExclusive));  // let go of by the holder
    }
    EXPECT_TRUE(t.fake.ui.messages.empty());
}

// A nested lock gives at least what the outer one gives and lets go only of what it took.
TEST(DatabaseLock, ANestedLockLetsGoOnlyOfWhatItTook) {
    TestDatabase t;
    OtherInstance other(t.folder.path());
    const auto reading = lockDatabase(t.db, kRead);
    {
        const auto changing = lockDatabase(t.db, kChange);
        ASSERT_TRUE(changing);
        { EXPECT_TRUE(lockDatabase(t.db, kRead)); }  // within the change: nothing more to take
        EXPECT_FALSE(lockDatabase(other.db, kChange));
    }
    EXPECT_TRUE(lockDatabase(other.db, kChange));
    EXPECT_FALSE(lockDatabase(other.db, kExclusive));  // the outer read lock still holds
}

TEST(DatabaseLock, AWaitThatRunsOutSaysWhoIsInTheWay) {
    const struct {
        const char* name;
        bool turboImport;
        DatabaseAccess wanted;
        const char* message;
    } cases[] = {
        {"a turbo import", true, kExclusive, "Ein anderes Topfland liest gerade ein."},
        {"a reorganisation", false, kChange,
         "Die Datenbank ist zu lange von einem anderen Topfland belegt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        // A turbo import between two stores holds its import hold alone.
        const auto held = c.turboImport ? (lockThroughHeldDataFile(t.db), DatabaseLock{})
                                        : lockDatabase(t.db, kExclusive);
        ASSERT_TRUE(c.turboImport || held);
        OtherInstance other(t.folder.path());
        EXPECT_FALSE(lockDatabase(other.db, c.wanted));
        ASSERT_EQ(other.fake.ui.messages.size(), 1u);
        EXPECT_EQ(other.fake.ui.messages[0].text.rfind(c.message, 0), 0u)
            << other.fake.ui.messages[0].text;
        letGoOfHeldDataFile(t.db);
    }
}

// The reorganisation's progress calls back into the test.
class CallingInteraction : public testing::FakeInteraction {
  public:
    bool progressTick(int percent) override {
        if (onTick) {
            auto call = std::move(onTick);
            call();
        }
        return FakeInteraction::progressTick(percent);
    }
    std::function<void()> onTick;
};

[[noreturn]] void storeOneRecipe(const std::string& folder) {
    FakePlatform fake;
    Database db(fake.platform, folder);
    RecipeHeader header{};
    setFieldText(header.title, "Dazwischen");
    db.currentEntry = IndexEntry{};
    db.recordBuffer[0] = 0;
    std::int32_t position = 0;
    const bool stored =
        storeRecipe(db, {header, db.currentRows.data(), db.recordBuffer.data()}, position, true, 0);
    _exit(stored && fake.ui.messages.empty() ? 0 : 1);
}

// Another instance starts a store while a reorganisation runs and waits for it. The
// reorganising instance starts the next reorganisation at once, but the store gets in
// first: the second reorganisation copies its recipe.
TEST(DatabaseLock, AStoreWaitingDuringAReorganisationGetsInBeforeTheNext) {
    TestDatabase t;
    for (int i = 0; i < 5; ++i)
        t.add("Rezept " + std::to_string(i));
    CallingInteraction ui;
    Platform platform{t.fake.files, ui, t.fake.clock, t.fake.trace, t.fake.codepage};
    Database reorganiser(platform, t.folder.path());
    NameTables tables;
    ASSERT_TRUE(openDatabase(reorganiser, tables).ok);

    pid_t store = -1;
    ui.onTick = [&] {
        store = fork();
        if (store == 0)
            storeOneRecipe(t.folder.path());
        ASSERT_GT(store, 0);
        EXPECT_TRUE(testing::untilItWaitsForTheLock(t.folder.path(), store));
    };
    ASSERT_TRUE(reorganizeDatabase(reorganiser, tables).replaced);
    ASSERT_GT(store, 0);
    EXPECT_EQ(reorganiser.lastEntry + 1, 5);
    ASSERT_TRUE(reorganizeDatabase(reorganiser, tables).replaced);
    EXPECT_EQ(reorganiser.lastEntry + 1, 6);
    int status = 0;
    ASSERT_EQ(waitpid(store, &status, 0), store);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace topfland
