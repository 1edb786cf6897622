/*
 * Checks the tables of category, keyword and cookbook names, both in memory and in their files.
 * Names enter one by one, as comma-separated texts or through a NameCollector, and the tests
 * demand the same result from each way. A slot has 32 bytes, with the name in front and, for
 * categories and keywords, the cookbook number in the last byte. Tables and files record the index
 * of the last entry rather than the number of entries, so -1 means empty. The save functions write
 * only into files that already exist, so tests of saving create them first.
 */
#include "core/db/name_tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/db/database.h"
#include "core/db/open_database.h"
#include "support/fake_platform.h"

namespace topfland {
namespace {

using testing::FakePlatform;
using testing::readWholeFile;
using testing::TempFolder;
using testing::writeWholeFile;

// The order of the members matters: db is built from the folder and the platform, so both have to
// be declared before it.
class NameTablesTest : public ::testing::Test {
  protected:
    TempFolder folder;
    FakePlatform fake;
    Database db{fake.platform, folder.path()};
    NameTables tables;

    // The four bytes are the number -1, the last index of a table without names.
    std::vector<unsigned char> emptyTableFile() { return {0xFF, 0xFF, 0xFF, 0xFF}; }
};

std::vector<std::pair<std::string, int>> categoriesOf(const NameTables& tables) {
    std::vector<std::pair<std::string, int>> result;
    // The loop includes lastCategory because it is an index. For an empty table it is -1 and the
    // loop does not run.
    for (std::int32_t i = 0; i <= tables.lastCategory; ++i) {
        const NameSlot& slot = tables.categoryTable[static_cast<std::size_t>(i)];
        // Byte 31 is the cookbook number. Whoever reads it has to go through unsigned char, or
        // numbers above 127 could come out negative.
        result.emplace_back(std::string(slotName(slot)),
                            static_cast<unsigned char>(slot.bytes[31]));
    }
    return result;
}

TEST_F(NameTablesTest, NamesAreKeptOncePerCookbookRegardlessOfCaseAndLeadingBlanks) {
    // Seven calls leave five slots. The spelling that came first stays, without its leading
    // blanks, and the later "SUPPE" and " suppe" each find a slot of their own cookbook.
    struct Step {
        const char* name;
        int cookbook;
    } steps[] = {
        {"  Suppe", 3}, {"SUPPE", 3},  // same name, other case: nothing added
        {"Suppe", 4},                  // another cookbook gets its own slot
        {"Kuchen", 3},  {" suppe", 4},
        {"Ähren", 3},   {"äHREN", 3},  // umlauts have no case: a different name
    };
    for (const Step& step : steps)
        addCategory(db, tables, step.name, step.cookbook);
    const std::vector<std::pair<std::string, int>> expected = {
        {"Suppe", 3}, {"Suppe", 4}, {"Kuchen", 3}, {"Ähren", 3}, {"äHREN", 3}};
    EXPECT_EQ(categoriesOf(tables), expected);
    EXPECT_TRUE(fake.ui.messages.empty());
}

TEST_F(NameTablesTest, LongNamesAreCutTo30CharactersAndComparedOverTheFirst31) {
    const std::string forty = "Eine sehr lange Rubrik mit vierzig Zeich";
    ASSERT_EQ(forty.size(), 40u);
    // This is all a slot can hold of the long name. Its 31st character, the r of "vierzig", is
    // lost.
    const std::string cut = forty.substr(0, 30);
    struct Step {
        std::string name;
        bool added;
    } steps[] = {
        {forty, true},
        {forty, true},  // its 31st character is not in the slot: added again
        {cut, false},   // the slot's own 30 characters
        {"  EINE SEHR LANGE RUBRIK MIT VIE", false},
        {cut + "x", true},
        {cut.substr(0, 29), true},
    };
    // The collector that refills the tables keeps to the same rule.
    NameTables collected;
    NameCollector collector(db, collected);
    // Runs through 0, 1, 1, 1, 2, 3 as the steps go by. The text with x differs from the slot at
    // the 31st character, the one of 29 characters by being shorter.
    std::int32_t expectedLast = -1;
    for (const Step& step : steps) {
        addKeyword(db, tables, step.name.c_str(), 0);
        collector.addKeywords(step.name, 0);
        expectedLast += step.added ? 1 : 0;
        EXPECT_EQ(tables.lastKeyword, expectedLast) << step.name;
        EXPECT_EQ(collected.lastKeyword, expectedLast) << step.name;
    }
    for (std::int32_t i = 0; i <= tables.lastKeyword; ++i) {
        const NameSlot& slot = tables.keywordTable[static_cast<std::size_t>(i)];
        EXPECT_LE(slotName(slot).size(), 30u);
        // The byte between the 30 characters and the cookbook number stays 0, so the name is
        // terminated even at full length.
        EXPECT_EQ(slot.bytes[30], 0);
        // The whole slot is compared, including the bytes behind the end of the name, because
        // slots are written to the file as they are.
        EXPECT_EQ(std::memcmp(slot.bytes, collected.keywordTable[static_cast<std::size_t>(i)].bytes,
                              sizeof slot.bytes),
                  0);
    }
    EXPECT_EQ(slotName(tables.keywordTable[0]), cut);
}

TEST_F(NameTablesTest, CommaSeparatedTextsAddEveryPiece) {
    addCategories(db, tables, "Suppe, Eintopf,Suppe", 2);
    addKeywords(db, tables, "schnell,  vegetarisch", 2);
    // The second "Suppe" in the same text is found in the table and not added again, and the
    // blanks behind the commas are removed.
    const std::vector<std::pair<std::string, int>> expected = {{"Suppe", 2}, {"Eintopf", 2}};
    EXPECT_EQ(categoriesOf(tables), expected);
    ASSERT_EQ(tables.lastKeyword, 1);
    EXPECT_EQ(slotName(tables.keywordTable[1]), "vegetarisch");
}

TEST_F(NameTablesTest, AFullTableRefusesNewNamesWithItsMessage) {
    // Pointers to members let both tables go through the same steps. The limits are last indexes,
    // so 14999 categories and 29999 keywords fit.
    struct Case {
        void (*add)(Database&, NameTables&, const char*, int);
        std::vector<NameSlot> NameTables::*slots;
        std::int32_t NameTables::*last;
        std::int32_t limit;
        const char* message;
    } cases[] = {
        {addCategory, &NameTables::categoryTable, &NameTables::lastCategory, 14998,
         "Maximale Rubrikzahl erreicht!"},
        {addKeyword, &NameTables::keywordTable, &NameTables::lastKeyword, 29998,
         "Maximale Anzahl von Stichworten erreicht!"},
    };
    for (const Case& c : cases) {
        NameTables full;
        fake.ui.messages.clear();
        // One short of full through the table itself, the last name the normal way.
        for (std::int32_t i = 0; i < c.limit; ++i) {
            // Filling the slots directly avoids searching the table for thousands of names. The
            // size of 31 keeps snprintf away from byte 31, which the next statement sets.
            NameSlot& slot = (full.*c.slots)[static_cast<std::size_t>(i)];
            std::snprintf(slot.bytes, 31, "Name %d", i);
            slot.bytes[31] = 1;
        }
        full.*c.last = c.limit - 1;
        c.add(db, full, "Letzter", 1);
        ASSERT_EQ(full.*c.last, c.limit);
        EXPECT_TRUE(fake.ui.messages.empty());
        // The search for an existing name has to come before the check for a full table, otherwise
        // this call would warn.
        c.add(db, full, "Name 5", 1);  // already there: no message
        EXPECT_TRUE(fake.ui.messages.empty());
        c.add(db, full, "Noch einer", 1);
        EXPECT_EQ(full.*c.last, c.limit);
        ASSERT_EQ(fake.ui.messages.size(), 1u);
        EXPECT_EQ(fake.ui.messages[0].text, c.message);
        EXPECT_EQ(fake.ui.messages[0].kind, MessageKind::warning);
    }
}

TEST_F(NameTablesTest, ACollectorRefillsTheTablesByTheSameRulesAndWarnsOnceWhenFull) {
    addCategory(db, tables, "Alt", 0);
    // The collector starts the tables afresh: "Alt" does not appear in the list expected below.
    NameCollector collector(db, tables);
    collector.addCategories(" Suppe,SUPPE, suppe", 3);
    collector.addCategories("Suppe", 4);
    // The first text is cut to 30 characters, and the second consists of just these 30, so a
    // single slot is left.
    collector.addKeywords("Eine sehr lange Rubrik mit vierzig Zeich,Eine sehr lange Rubrik mit vie",
                          0);
    const std::vector<std::pair<std::string, int>> expected = {{"Suppe", 3}, {"Suppe", 4}};
    EXPECT_EQ(categoriesOf(tables), expected);
    EXPECT_EQ(tables.lastKeyword, 0);

    // Two slots are taken, so 14997 of these names fit and 8 are refused. The refusals share one
    // message, while addCategory and addKeyword are tested above for a single refusal.
    for (int i = 0; i < 15005; ++i)
        collector.addCategories("Name " + std::to_string(i), 1);
    EXPECT_EQ(tables.lastCategory, 14998);
    ASSERT_EQ(fake.ui.messages.size(), 1u);
    EXPECT_EQ(fake.ui.messages[0].text, "Maximale Rubrikzahl erreicht!");
}

TEST_F(NameTablesTest, SavedTablesHoldCountAndSlotsAndAreNotShortened) {
    // A longer table from earlier: its tail stays in the file and is ignored.
    std::vector<unsigned char> earlier(4 + 3 * 32, 0xAB);
    writeWholeFile(folder.file("RUBRIK.DAT"), earlier);
    // The keyword file has to exist as well, or saving would pass it over.
    writeWholeFile(folder.file("STICHW.DAT"), emptyTableFile());
    addCategory(db, tables, "Suppe", 3);
    // 260 is 256 + 4, so the slot holds 4.
    addKeyword(db, tables, "heiß", 260);  // only the low byte of the cookbook is kept
    saveNameTables(db, tables);

    // The index 0 stands for one name. The name starts at byte 4, zeros follow up to byte 34, and
    // byte 35 holds the cookbook number 3.
    std::vector<unsigned char> expectedCategories = {0, 0, 0, 0, 'S', 'u', 'p', 'p', 'e'};
    expectedCategories.resize(4 + 31, 0);
    expectedCategories.push_back(3);
    expectedCategories.resize(earlier.size(), 0xAB);
    EXPECT_EQ(readWholeFile(folder.file("RUBRIK.DAT")), expectedCategories);

    // The ß takes the single byte 0xDF, so names are kept in a character set with one byte per
    // character.
    std::vector<unsigned char> expectedKeywords = {0, 0, 0, 0, 'h', 'e', 'i', 0xDF};
    expectedKeywords.resize(4 + 31, 0);
    expectedKeywords.push_back(4);
    EXPECT_EQ(readWholeFile(folder.file("STICHW.DAT")), expectedKeywords);

    NameTables loaded;
    ASSERT_TRUE(loadCategoryTable(db, loaded));
    ASSERT_TRUE(loadKeywordTable(db, loaded));
    // Loading takes one slot, as the index says, although the category file has bytes for three.
    EXPECT_EQ(categoriesOf(loaded), categoriesOf(tables));
    EXPECT_EQ(loaded.lastKeyword, 0);
}

TEST_F(NameTablesTest, MissingTableFilesAreSkippedSilently) {
    addCategory(db, tables, "Suppe", 0);
    saveNameTables(db, tables);
    EXPECT_FALSE(fake.files.exists(folder.file("RUBRIK.DAT")));
    EXPECT_FALSE(fake.files.exists(folder.file("STICHW.DAT")));
    EXPECT_TRUE(fake.ui.messages.empty());
    // A failed load reports false and must not clear the names already in memory.
    EXPECT_FALSE(loadCategoryTable(db, tables));
    EXPECT_EQ(tables.lastCategory, 0);  // left as it was
}

TEST_F(NameTablesTest, ADamagedCountTakesOnlyTheSlotsTheFileHas) {
    // 0x2710 is 10000, the last index claimed, while only two slots follow.
    std::vector<unsigned char> file = {0x10, 0x27, 0, 0};  // says 10,001 names
    for (const char* name : {"Suppe", "Kuchen"}) {
        std::vector<unsigned char> slot(32, 'x');  // no NUL anywhere
        std::memcpy(slot.data(), name, std::strlen(name));
        file.insert(file.end(), slot.begin(), slot.end());
    }
    writeWholeFile(folder.file("RUBRIK.DAT"), file);
    ASSERT_TRUE(loadCategoryTable(db, tables));
    EXPECT_EQ(tables.lastCategory, 1);
    // Reading a name stops after 30 characters even without a NUL: "Kuchen" and 24 times x.
    EXPECT_EQ(slotName(tables.categoryTable[1]), "Kuchenxxxxxxxxxxxxxxxxxxxxxxxx");
}

TEST_F(NameTablesTest, SavedCookbookFileHoldsTheCountAnd101Slots) {
    // The file has to be there before saving. Its two bytes hold 100, the last index of the 101
    // cookbooks.
    writeWholeFile(folder.file("BUCH.DAT"), std::vector<unsigned char>{100, 0});
    setCookbookName(tables.cookbookTable[0], "Neu importierte Rezepte");
    setCookbookName(tables.cookbookTable[2], "Kuchen mit einem viel zu langen Namen");
    ASSERT_TRUE(saveCookbookTable(db, tables));

    std::vector<unsigned char> expected = {100, 0};
    expected.resize(2 + 101 * 32, 0);
    std::memcpy(&expected[2], "Neu importierte Rezepte", 23);
    // Slot 2 starts at 2 + 2 * 32 = 66, and the name is cut after 30 characters.
    std::memcpy(&expected[2 + 2 * 32], "Kuchen mit einem viel zu lange", 30);
    EXPECT_EQ(readWholeFile(folder.file("BUCH.DAT")), expected);

    NameTables reopened;
    ASSERT_TRUE(openDatabase(db, reopened).ok);
    EXPECT_EQ(cookbookName(reopened.cookbookTable[2]), "Kuchen mit einem viel zu lange");
    // Slot 3 was saved empty. Opening the database gives it a default name with the number counted
    // from 1.
    EXPECT_EQ(cookbookName(reopened.cookbookTable[3]), "Buch 4");
}

TEST_F(NameTablesTest, CookbookFileThatIsMissingIsNotCreatedBySaving) {
    // The save has to find the file in place; it returns false and leaves the folder as it was.
    EXPECT_FALSE(saveCookbookTable(db, tables));
    EXPECT_FALSE(fake.files.exists(folder.file("BUCH.DAT")));
}

}  // namespace
}  // namespace topfland
