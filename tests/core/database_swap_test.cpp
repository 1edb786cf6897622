/*
 * Exercises the swap that puts a reorganised database, written as A.DAT and A.IDX, in place of
 * TOPFLAND.DAT and TOPFLAND.IDX, with the old pair kept as TOPFALT until the new one is in. Each
 * test lays out a folder state, runs the swap or the recovery on it and compares the whole folder
 * as a map of names to contents. The swap either completes or rolls back, and what a failed roll
 * back leaves is finished by the recovery.
 */
#include "core/db/database_swap.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/faulty_file_system.h"
#include "support/fake_platform.h"

namespace topfland {
namespace {

using testing::FakePlatform;
using testing::TempFolder;

// The folder as file name -> content; "old" and "new" tell the two databases apart.
using Folder = std::map<std::string, std::string>;

// Two databases share one folder: db works on the plain files, faultyDb through a file system
// whose operations can be made to fail. Members are built in declaration order, so folder, fake
// and faulty must stay above what refers to them.
class DatabaseSwap : public ::testing::Test {
  protected:
    TempFolder folder;
    FakePlatform fake;
    Database db{fake.platform, folder.path()};
    testing::FaultyFileSystem faulty{fake.files};
    Platform faultyPlatform{faulty, fake.ui, fake.clock, fake.trace, fake.codepage};
    Database faultyDb{faultyPlatform, folder.path()};

    // Writes the given files and leaves others alone, so a test that needs an exact state must
    // clear the folder first.
    void lay(const Folder& files) {
        for (const auto& [name, content] : files) {
            testing::writeWholeFile(folder.file(name), content);
        }
    }
    // A missing file has no entry in the map, so comparing with an expected folder also proves
    // that no A or TOPFALT file is left over.
    Folder contents() {
        Folder files;
        for (const char* name :
             {"TOPFLAND.DAT", "TOPFLAND.IDX", "A.DAT", "A.IDX", "TOPFALT.DAT", "TOPFALT.IDX"}) {
            if (!fake.files.exists(folder.file(name)))
                continue;
            const auto bytes = testing::readWholeFile(folder.file(name));
            files[name] = std::string(bytes.begin(), bytes.end());
        }
        return files;
    }
};

const Folder kNewDatabase = {{"TOPFLAND.DAT", "new dat"}, {"TOPFLAND.IDX", "new idx"}};

// The cases follow the order of the swap: old data file and old index out, new data file and new
// index in, then the old files deleted. A stop after any of these steps must end in the new
// database.
TEST_F(DatabaseSwap, EveryInterruptedStateIsFinished) {
    struct Case {
        const char* name;
        Folder before;
    } cases[] = {
        {"old data file moved aside",
         {{"TOPFALT.DAT", "old dat"},
          {"TOPFLAND.IDX", "old idx"},
          {"A.DAT", "new dat"},
          {"A.IDX", "new idx"}}},
        {"both moved aside",
         {{"TOPFALT.DAT", "old dat"},
          {"TOPFALT.IDX", "old idx"},
          {"A.DAT", "new dat"},
          {"A.IDX", "new idx"}}},
        {"new data file moved in",
         {{"TOPFALT.DAT", "old dat"},
          {"TOPFALT.IDX", "old idx"},
          {"TOPFLAND.DAT", "new dat"},
          {"A.IDX", "new idx"}}},
        {"both moved in",
         {{"TOPFALT.DAT", "old dat"},
          {"TOPFALT.IDX", "old idx"},
          {"TOPFLAND.DAT", "new dat"},
          {"TOPFLAND.IDX", "new idx"}}},
        {"old data file deleted",
         {{"TOPFALT.IDX", "old idx"}, {"TOPFLAND.DAT", "new dat"}, {"TOPFLAND.IDX", "new idx"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop runs over a snapshot of the folder, so removing files does not disturb it.
        for (const auto& [name, content] : contents())
            fake.files.remove(folder.file(name));
        lay(c.before);
        EXPECT_EQ(recoverInterruptedReorganisation(db), Recovery::finished);
        EXPECT_EQ(contents(), kNewDatabase);
    }
}

// A killed reorganisation left its copies before the swap: they are not taken, and they go
// (they only hold space, and the next reorganisation writes them anew).
TEST_F(DatabaseSwap, CopiesLeftByAStoppedRunAreRemovedNotTaken) {
    lay({{"TOPFLAND.DAT", "old dat"},
         {"TOPFLAND.IDX", "old idx"},
         {"A.DAT", "half"},
         {"A.IDX", "half"}});
    EXPECT_EQ(recoverInterruptedReorganisation(db), Recovery::nothingToDo);
    EXPECT_EQ(contents(), (Folder{{"TOPFLAND.DAT", "old dat"}, {"TOPFLAND.IDX", "old idx"}}));
}

TEST_F(DatabaseSwap, AFailedMoveIsRolledBack) {
    const Folder ready = {{"TOPFLAND.DAT", "old dat"},
                          {"TOPFLAND.IDX", "old idx"},
                          {"A.DAT", "new dat"},
                          {"A.IDX", "new idx"}};
    // A swap takes four moves, so n from 1 to 4 breaks each in turn; with n = 3 both old files are
    // already aside and must come back.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        lay(ready);
        faulty.fails = testing::failNth(testing::FileOperation::rename, "", n);
        EXPECT_FALSE(replaceDatabaseFiles(faultyDb));
        EXPECT_EQ(contents(), ready);
    }
    // The last round ended with the folder as in ready, so the swap can run without laying the
    // files again.
    faulty.fails = nullptr;
    EXPECT_TRUE(replaceDatabaseFiles(faultyDb));
    EXPECT_EQ(contents(), kNewDatabase);
}

TEST_F(DatabaseSwap, ARollBackThatFailsTooIsFinishedAtTheNextStart) {
    lay({{"TOPFLAND.DAT", "old dat"},
         {"TOPFLAND.IDX", "old idx"},
         {"A.DAT", "new dat"},
         {"A.IDX", "new idx"}});
    // Moving the new index in fails, and so does every move after it.
    bool failing = false;
    // Once set, failing stays set, because the moves of the roll back name other files than A.IDX.
    faulty.fails = [&](int, testing::FileOperation operation, const std::string& path) {
        if (operation != testing::FileOperation::rename)
            return false;
        failing = failing || path.ends_with("/A.IDX");
        return failing;
    };
    EXPECT_FALSE(replaceDatabaseFiles(faultyDb));
    // Recovery goes through db, as moves through faultyDb would still fail. It finds the old pair
    // aside, the new data file in place and A.IDX still waiting.
    EXPECT_EQ(recoverInterruptedReorganisation(db), Recovery::finished);
    EXPECT_EQ(contents(), kNewDatabase);
}

}  // namespace
}  // namespace topfland
