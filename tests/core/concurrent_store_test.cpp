// Several instances of the program storing into one database at the same moment.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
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
        if (!storeRecipe(db, db.recordBuffer.data(), position, header, true))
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

}  // namespace
}  // namespace topfland
