/*
 * Checks what opening a database creates, reads and refuses in a folder. The tests prepare the
 * files byte by byte, open them through a new Database and look at the loaded tables, the files
 * left behind or the message returned. Since the files are the only link between two openings,
 * each one has to be written before openDatabase runs.
 */
#include "core/db/open_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::FakePlatform;
using testing::readWholeFile;
using testing::TempFolder;
using testing::writeWholeFile;

using Bytes = std::vector<unsigned char>;

TEST(OpenDatabase, FirstStartCreatesTheFiveFilesWithTheirCountsAndTheLockFile) {
    TempFolder folder;
    FakePlatform fake;
    Database db(fake.platform, folder.path());
    NameTables tables;
    ASSERT_TRUE(openDatabase(db, tables).ok);

    // A 32-bit -1: these files start with the index of their last entry, so an empty one holds -1
    // rather than 0.
    const Bytes minusOne{0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(readWholeFile(folder.file("TOPFLAND.IDX")), minusOne);
    EXPECT_EQ(readWholeFile(folder.file("TOPFLAND.DAT")), Bytes{});
    EXPECT_EQ(readWholeFile(folder.file("RUBRIK.DAT")), minusOne);
    EXPECT_EQ(readWholeFile(folder.file("STICHW.DAT")), minusOne);
    // The cookbook file differs from the others: two bytes, low byte first, holding a real count
    // of 100.
    EXPECT_EQ(readWholeFile(folder.file("BUCH.DAT")), (Bytes{100, 0}));
    EXPECT_EQ(readWholeFile(folder.file("TOPFLAND.LCK")), Bytes{});
    // Five data files and the lock file; a stray temporary file would make it seven.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              6);
    EXPECT_EQ(db.lastEntry, -1);
    EXPECT_EQ(tables.lastCategory, -1);
    EXPECT_EQ(tables.lastKeyword, -1);
    EXPECT_EQ(tables.cookbookCount, 100);
    EXPECT_EQ(fieldText(tables.cookbookTable[0].bytes), "Neu importierte Rezepte");
    EXPECT_EQ(fieldText(tables.cookbookTable[1].bytes), "") << "named only from the next start on";
}

TEST(OpenDatabase, CookbookNamesOfAnExistingFile) {
    TempFolder folder;
    FakePlatform fake;
    {
        // The block ends the first Database before its cookbook file is replaced and opened again.
        Database db(fake.platform, folder.path());
        NameTables tables;
        ASSERT_TRUE(openDatabase(db, tables).ok);
    }
    // Two count bytes and 101 slots of 32 bytes, one slot more than the count of 100 says.
    Bytes book(2 + 32 * 101, 0);
    book[0] = 100;
    const std::string stored[] = {"Alter Name", "", "Kuchen"};
    for (int slot = 0; slot < 3; ++slot) {
        // Slot n starts at 2 + 32 * n, so "Kuchen" lands at byte 66; the zeros around it end the
        // name.
        std::copy(stored[slot].begin(), stored[slot].end(), book.begin() + 2 + 32 * slot);
    }
    writeWholeFile(folder.file("BUCH.DAT"), book);

    Database db(fake.platform, folder.path());
    NameTables tables;
    ASSERT_TRUE(openDatabase(db, tables).ok);
    // Slot 0 gets its fixed name even over a stored one. An empty slot n is called "Buch n+1",
    // hence "Buch 2" for slot 1, while a stored name such as "Kuchen" stays.
    EXPECT_EQ(fieldText(tables.cookbookTable[0].bytes), "Neu importierte Rezepte");
    EXPECT_EQ(fieldText(tables.cookbookTable[1].bytes), "Buch 2");
    EXPECT_EQ(fieldText(tables.cookbookTable[2].bytes), "Kuchen");
    EXPECT_EQ(fieldText(tables.cookbookTable[99].bytes), "Buch 100");
}

TEST(OpenDatabase, NameTablesLoadTheirSlots) {
    testing::TestDatabase t;
    // The leading number is the last index, so 1 announces two slots.
    Bytes rubrik{1, 0, 0, 0};
    for (const char* name : {"Suppe", "Kuchen"}) {
        Bytes slot(32, 0);
        std::copy(name, name + std::strlen(name), slot.begin());
        // The last byte of the 32 carries the cookbook, behind the zero that ends the name.
        slot[31] = 3;
        rubrik.insert(rubrik.end(), slot.begin(), slot.end());
    }
    writeWholeFile(t.folder.file("RUBRIK.DAT"), rubrik);
    Database db(t.fake.platform, t.folder.path());
    NameTables tables;
    ASSERT_TRUE(openDatabase(db, tables).ok);
    EXPECT_EQ(tables.lastCategory, 1);
    EXPECT_STREQ(tables.categoryTable[1].bytes, "Kuchen");
    EXPECT_EQ(tables.categoryTable[1].bytes[31], 3);
}

TEST(OpenDatabase, DamagedCountsKeepWhatTheFilesHold) {
    testing::TestDatabase t;
    // Low byte first this reads 0x7FFFFFFF, the largest last index, followed by two bytes that do
    // not fill even one slot.
    writeWholeFile(t.folder.file("RUBRIK.DAT"), Bytes{0xFF, 0xFF, 0xFF, 0x7F, 'A', 0});
    // The most negative 32-bit number, with no slot behind it. Both files must load as empty
    // tables and still let the opening succeed.
    writeWholeFile(t.folder.file("STICHW.DAT"), Bytes{0x00, 0x00, 0x00, 0x80});
    Database db(t.fake.platform, t.folder.path());
    NameTables tables;
    ASSERT_TRUE(openDatabase(db, tables).ok);
    EXPECT_EQ(tables.lastCategory, -1);
    EXPECT_EQ(tables.lastKeyword, -1);
}

TEST(OpenDatabase, UnusableFilesEndWithAMessageInsteadOfWaitingForever) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture anything.
        void (*damage)(const TempFolder&);
        const char* mentions;
    } cases[] = {
        {"data file missing",
         [](const TempFolder& f) { std::filesystem::remove(f.file("TOPFLAND.DAT")); },
         "TOPFLAND.DAT"},
        {"index is a folder",
         [](const TempFolder& f) {
             std::filesystem::remove(f.file("TOPFLAND.IDX"));
             // The name exists but cannot be opened as a file, which differs from a missing one.
             std::filesystem::create_directory(f.file("TOPFLAND.IDX"));
         },
         "TOPFLAND.IDX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that damage from one does not carry over to the next.
        testing::TestDatabase t;
        c.damage(t.folder);
        Database db(t.fake.platform, t.folder.path());
        NameTables tables;
        const OpenDatabaseResult result = openDatabase(db, tables);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.find(c.mentions), std::string::npos) << result.message;
    }
}

TEST(OpenDatabase, FolderWhereNothingCanBeCreatedIsReported) {
    TempFolder folder;
    FakePlatform fake;
    // The subfolder was never made, so creating the files in it has to fail.
    Database db(fake.platform, folder.file("fehlt/"));
    NameTables tables;
    const OpenDatabaseResult result = openDatabase(db, tables);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("angelegt"), std::string::npos) << result.message;
}

}  // namespace
}  // namespace topfland
