/*
 * Exercises the reorganisation, the database test and the index sort against real file contents in
 * a test folder, with a fake user interface that records messages, ticks, busy calls and beeps. A
 * typical test stores recipes, bends TOPFLAND.IDX or TOPFLAND.DAT through the fixture's helpers,
 * runs the command and compares messages, files and recipes. Index positions in the tests follow
 * the sorted titles, not the order of storing. The failure tests run the same command through a
 * file system that fails at a chosen operation and require the database to stay byte for byte as
 * it was.
 */
#include "core/db/maintenance.h"

#include <gtest/gtest.h>
#include <lzo/lzo1x.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/db/record_checksum.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "support/faulty_file_system.h"
#include "support/maintenance_fixture.h"

namespace topfland {
namespace {

using testing::FaultyFileSystem;
using testing::FileOperation;
using testing::readWholeFile;
using testing::RecipeFields;

using testing::TestDatabase;
using testing::writeWholeFile;

// Asked second, after kReorganizeQuestion, when the index names recipes wrongly or its count hides
// entries. Its answer decides between rebuilding the index first and dropping the bad entries.
const std::string kRebuildFirstQuestion =
    "Der Index TOPFLAND.IDX nennt nicht jedes Rezept richtig, oder er enthält mehr Einträge, "
    "als er nennt.\nDie Reorganisation ließe diese Rezepte weg. Soll der Index vorher aus "
    "TOPFLAND.DAT neu aufgebaut werden?\nDas nimmt jedes lesbare Rezept auf; auch früher "
    "gelöschte Rezepte können so wieder erscheinen.";

// Shown once after the list of problems and before the closing "Test beendet !", however many
// problems were found.
constexpr const char* kRebuildAdvice =
    "Bitte den Index neu aufbauen: das nimmt jedes lesbare Rezept aus TOPFLAND.DAT wieder auf. "
    "Eine Reorganisation ließe die Rezepte der Probleme weg.";

// The first message of each reorganisation, also for an empty database. It contains a line feed
// followed by a space, and the tests compare it exactly.
const std::string kReorganizeQuestion =
    "Wollen Sie wirklich alle Rezepte reorganisieren ?\n Bitte immer erst eine Datensicherung "
    "machen !";

// Offers helpers that read and damage the files directly, so a test can produce states that
// storing recipes would not lead to.
class Maintenance : public ::testing::Test {
  protected:
    TestDatabase t;

    // Keeps the order in which the messages were shown, but only their texts; a test that cares
    // for the kind looks at t.fake.ui.messages itself.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& message : t.fake.ui.messages)
            texts.push_back(message.text);
        return texts;
    }
    // Reads the bytes from disk, so comparisons do not depend on what the database object holds in
    // memory.
    std::vector<unsigned char> file(const char* name) const {
        return readWholeFile(t.folder.file(name));
    }
    // Changes one entry of TOPFLAND.IDX on disk and in memory.
    template <typename Change>
    void changeEntry(std::int32_t position, Change change) {
        // Loads first, so that writing the index back changes this one entry and does not put an
        // outdated copy from memory over the file.
        loadIndex(t.db);
        change(t.db.indexBlock[static_cast<std::size_t>(position)]);
        writeIndex(t.db);
    }
    // Flips a byte inside the block of the record at the position: its checksum differs.
    void damageRecord(std::int32_t position) {
        // The offset must be the one the file has now, because storing or reorganising may have
        // moved the record.
        loadIndex(t.db);
        auto data = file("TOPFLAND.DAT");
        // A record starts with a four-byte length, so offset 6 is the third byte of its packed
        // block. The length stays right and only the contents differ; XOR with a value other than
        // zero is certain to change the byte.
        data[static_cast<std::size_t>(
                 t.db.indexBlock[static_cast<std::size_t>(position)].dataOffset) +
             6] ^= 0x55;
        writeWholeFile(t.folder.file("TOPFLAND.DAT"), data);
    }
    void storeTables() { saveNameTables(t.db, t.tables); }
    // Lists the table in memory, not the one on disk. lastCategory is the index of the last name,
    // not a count, hence the loop up to and including it.
    std::vector<std::string> categories() const {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i <= t.tables.lastCategory; ++i) {
            names.emplace_back(slotName(t.tables.categoryTable[static_cast<std::size_t>(i)]));
        }
        return names;
    }
};

// Replacing a recipe leaves its older records in the data file; the copy must hold just the record
// each entry points at. Four records are written here and two remain.
TEST_F(Maintenance, ThreeVersionsOfARecipeShrinkToOneRecord) {
    std::int32_t position = storeTestRecipe(t, {.title = "Zwiebelkuchen", .text = "erste Fassung"});
    position = replaceTestRecipe(t, position, {.title = "Zwiebelkuchen", .text = "zweite Fassung"});
    replaceTestRecipe(t, position, {.title = "Zwiebelkuchen", .text = "dritte Fassung"});
    storeTestRecipe(t, {.title = "Apfelmus", .text = "Äpfel kochen."});
    const auto before = testing::allRecipes(t);
    const auto oldSize = file("TOPFLAND.DAT").size();

    const ReorganizeResult result = reorganizeDatabase(t.db, t.tables);
    EXPECT_TRUE(result.replaced);
    EXPECT_EQ(messages(), std::vector<std::string>{kReorganizeQuestion});
    EXPECT_EQ(t.fake.ui.messages[0].kind, MessageKind::destructiveQuestion);
    // The recipes are compared as a whole, so the copy may change where records lie but nothing a
    // reader gets from them.
    EXPECT_EQ(testing::allRecipes(t), before);
    // Apfelmus sorts before Zwiebelkuchen, which puts the thrice-written recipe at 1.
    EXPECT_EQ(before[1].text, "dritte Fassung");

    // One record per entry, in sorted order, back to back.
    loadIndex(t.db);
    ASSERT_EQ(t.db.lastEntry, 1);
    const auto data = file("TOPFLAND.DAT");
    EXPECT_LT(data.size(), oldSize);
    EXPECT_EQ(t.db.indexBlock[0].dataOffset, 0);
    // The length is stored with its lowest byte first, so it is put together by hand and does not
    // depend on the byte order of the machine.
    const std::uint32_t firstLength = data[0] | data[1] << 8 | data[2] << 16 | data[3] << 24;
    // Four bytes of length, the packed block and eight bytes of checksum make one record. With a
    // block of 100 bytes the second record would start at 112.
    EXPECT_EQ(t.db.indexBlock[1].dataOffset, static_cast<std::int32_t>(4 + firstLength + 8));
    // The copy is built as A.DAT and A.IDX and moved into place; neither name may be left over.
    EXPECT_FALSE(t.fake.files.exists(t.folder.file("A.DAT")));
    EXPECT_FALSE(t.fake.files.exists(t.folder.file("A.IDX")));
}

TEST_F(Maintenance, PicturesCookbooksAndFlagsTravelWithTheirRecipes) {
    storeTestRecipe(t, {.title = "Torte", .cookbook = 7, .picture = "C:\\BILDER\\TORTE.JPG"});
    storeTestRecipe(t, {.title = "Brot", .cookbook = 3});
    storeTestRecipe(t, {.title = "Suppe", .cookbook = 99, .picture = "S.JPG"});
    // Sorted, the recipes are Brot 0, Suppe 1 and Torte 2. Brot gets its flags replaced, which
    // also takes its mark away, so the copy has to keep a missing mark as well as a set one.
    changeEntry(0, [](IndexEntry& brot) { brot.flags = listed; });
    // The extra bit 0x40 is added to the flags Torte already has, to show that the copy carries
    // the flags over whole and not just the named ones.
    changeEntry(2, [](IndexEntry& torte) { torte.flags |= listed | 0x40; });
    const auto before = testing::allRecipes(t);
    // Makes sure the mark and the picture flag from storing are still there before the copy;
    // otherwise the comparison afterwards would prove less.
    ASSERT_EQ(before[2].flags, marked | listed | 0x40 | hasPicture);

    ASSERT_TRUE(reorganizeDatabase(t.db, t.tables).replaced);
    const auto after = testing::allRecipes(t);
    EXPECT_EQ(after, before);
    EXPECT_EQ(after[2].picture, "C:\\BILDER\\TORTE.JPG");
}

// Each row is stored with a code and must come back with the normalised code and its unit text.
// "bx" keeps its code without a message, while "zz" is emptied and reported, so exactly one
// message follows the question.
TEST_F(Maintenance, UnitCodesComeOutNormalised) {
    struct Case {
        const char* stored;
        const char* code;
        const char* unit;
    } cases[] = {
        {"TBx", "tb", "Essl."},  // three characters: cut to two first
        {"EL", "tb", "Essl."},  {"g ", "g", "g"},    {"Pr", "pn", "Prise"},
        {"  ", " ", " "},       {"bx", "bx", "alt"}, {"zz", "", "alt"},
    };
    // All codes go into one recipe, one row each, so row i of the result belongs to case i.
    RecipeFields fields{.title = "Eintopf"};
    for (const Case& c : cases)
        fields.unitCodes.push_back(c.stored);
    storeTestRecipe(t, fields);

    ASSERT_TRUE(reorganizeDatabase(t.db, t.tables).replaced);
    // Reads the copied record back into currentRows; without it the rows would still be those of
    // the earlier store.
    t.read(0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].stored);
        EXPECT_STREQ(t.db.currentRows[i].unitCode, cases[i].code);
        EXPECT_STREQ(t.db.currentRows[i].unit, cases[i].unit);
    }
    const std::vector<std::string> expected = {
        kReorganizeQuestion,
        "Die Einheit:\rzz\nim Rezept:\nEintopf\rkonnte nicht konvertiert werden."};
    EXPECT_EQ(messages(), expected);
}

// A record that another compressor packed tightly, but that LZO1X-1 cannot pack into a
// stored block once its units are normalised: pseudo-random text with short repeats.
std::vector<unsigned char> hardToCompressRecord() {
    std::vector<unsigned char> record(kMaxRecordSize);
    // The fixed seed gives the same record on each run, so the two size conditions checked by the
    // test do not depend on chance.
    std::mt19937 random(7);
    for (unsigned char& byte : record)
        byte = static_cast<unsigned char>(random());
    // Copies 12 earlier bytes to every 40th place. At p = 2000 the source starts somewhere in 0 to
    // 999, so it lies well before the target and never overlaps it. The loop condition keeps the
    // copy inside the record. Such short, distant repeats are what a thorough compressor can use
    // and a fast one tends to miss.
    for (std::size_t p = 2000; p + 16 < record.size(); p += 40) {
        const std::size_t from = random() % (p - 1000);
        std::copy_n(record.begin() + static_cast<std::ptrdiff_t>(from), 12,
                    record.begin() + static_cast<std::ptrdiff_t>(p));
    }
    // Only the fields the program reads are set; the bytes behind their ends stay random.
    RecipeHeader header;
    // The header is copied out, changed and copied back so that its other bytes stay random; a
    // cleared header would pack more easily.
    std::memcpy(&header, record.data(), sizeof header);
    // Seven bytes are the six letters and the terminating zero; the rest of the title field keeps
    // its random bytes.
    std::memcpy(header.title, "Riesig", 7);
    header.category[0] = 0;
    header.keywords[0] = 0;
    header.ingredientCount = 1;
    std::memcpy(record.data(), &header, sizeof header);
    // The first ingredient row follows the header directly. "EL" is a code the normalising turns
    // into "tb", so the record would have to be packed again.
    std::memcpy(record.data() + sizeof header + offsetof(IngredientLine, unitCode), "EL", 3);
    return record;
}

TEST_F(Maintenance, ARecordThatNoLongerFitsAfterNormalisingIsCopiedUnchanged) {
    const std::vector<unsigned char> record = hardToCompressRecord();
    // The known worst case of LZO for data that does not compress: the input, a sixteenth of it
    // and 67 bytes more.
    std::vector<unsigned char> block(kMaxRecordSize + kMaxRecordSize / 16 + 67);
    // LZO1X-999 needs more working memory than LZO1X-1, so this one buffer serves both calls.
    std::vector<unsigned char> work(LZO1X_999_MEM_COMPRESS);
    lzo_uint fast = 0;
    lzo1x_1_compress(record.data(), record.size(), block.data(), &fast, work.data());
    // Both conditions are needed for the case to arise: packed fast, the record is too large to
    // store, and packed tightly it fits. If either fails, the fixture is wrong and not the
    // reorganisation.
    ASSERT_GT(fast, static_cast<lzo_uint>(kMaxRecordSize)) << "the fixture must not fit";
    lzo_uint tight = 0;
    // Overwrites the fast result in block; from here on block holds the tight one that is stored.
    lzo1x_999_compress(record.data(), record.size(), block.data(), &tight, work.data());
    ASSERT_LE(tight, static_cast<lzo_uint>(kMaxRecordSize));

    // Creates a normal entry with the key Riesig, which is then pointed at the handmade record
    // appended below.
    storeTestRecipe(t, {.title = "Riesig"});
    // Builds the length by hand, lowest byte first. The two zero bytes are right only while the
    // block is shorter than 65536 bytes.
    std::vector<unsigned char> stored = {static_cast<unsigned char>(tight),
                                         static_cast<unsigned char>(tight >> 8), 0, 0};
    stored.insert(stored.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(tight));
    std::vector<unsigned char> data = file("TOPFLAND.DAT");
    // The old end of the file is where the appended record begins.
    const auto offset = static_cast<std::int32_t>(data.size());
    data.insert(data.end(), stored.begin(), stored.end());
    writeWholeFile(t.folder.file("TOPFLAND.DAT"), data);
    changeEntry(0, [&](IndexEntry& riesig) { riesig.dataOffset = offset; });

    ASSERT_TRUE(reorganizeDatabase(t.db, t.tables).replaced);
    appendChecksum(stored);  // the copy is checked from now on
    // The whole file equals this one record: the first Riesig record is gone, the block is
    // unchanged and only the checksum has been added.
    EXPECT_EQ(file("TOPFLAND.DAT"), stored);
    t.read(0);
    // The code is still "EL" and not "tb", which shows that the stored block was taken over
    // without normalising.
    EXPECT_STREQ(t.db.currentRows[0].unitCode, "EL");
    EXPECT_EQ(messages(), std::vector<std::string>{kReorganizeQuestion});
}

// Entries that point at no record of their own: the reorganisation used to drop them all.
// It offers to rebuild the index first now: then the recipes whose records are whole come
// back (in cookbook 0, marked), only the damaged record is lost. Without the rebuild the
// entries are dropped with a message each, as before.
class OfferedRebuild : public Maintenance, public ::testing::WithParamInterface<bool> {};

TEST_P(OfferedRebuild, AnIndexThatNamesRecipesWronglyIsOfferedARebuildBeforeTheCopy) {
    const bool rebuild = GetParam();
    // The titles are in alphabetical order already, so positions 0 to 4 match the order of this
    // list.
    for (const char* title : {"Auflauf", "Braten", "Creme", "Dampfnudeln", "Eis"}) {
        storeTestRecipe(t, {.title = title});
    }
    // Three kinds of damage: Braten points far behind the end of the data file, Creme has a key
    // that is not its record's title, and Dampfnudeln has a record with a wrong checksum.
    changeEntry(1, [](IndexEntry& braten) { braten.dataOffset = 1 << 30; });
    changeEntry(2, [](IndexEntry& creme) { setFieldText(creme.titleKey, "creme brulee"); });
    damageRecord(3);
    // The answers are used in order: the first agrees to the reorganisation, the second decides
    // about the rebuild.
    t.fake.ui.answers = {MessageAnswer::yes, rebuild ? MessageAnswer::yes : MessageAnswer::no};

    ASSERT_TRUE(reorganizeDatabase(t.db, t.tables).replaced);
    // Four recipes have readable records. Braten and Creme are the two regained ones, since their
    // entries did not fit their records.
    const std::vector<std::string> rebuilt = {
        kReorganizeQuestion, kRebuildFirstQuestion,
        "Der Index TOPFLAND.IDX wurde aus TOPFLAND.DAT neu aufgebaut: 4 Rezepte.\n2 davon "
        "wurden aus der Datendatei wiedergewonnen; sie stehen im Kochbuch \"Neu importierte "
        "Rezepte\" und sind markiert.\nAuch früher gelöschte Rezepte können so wieder "
        "erscheinen."};
    // One message per dropped entry, in index order. Each kind of damage has its own text; the one
    // for Creme names both the title in the record and the key.
    const std::vector<std::string> dropped = {
        kReorganizeQuestion, kRebuildFirstQuestion, "Rezept Braten nicht vorhanden !",
        "Rezept Creme bzw.\ncreme brulee wird nicht übernommen !",
        "Rezept Dampfnudeln ist beschädigt und wird nicht übernommen !"};
    EXPECT_EQ(messages(), rebuild ? rebuilt : dropped);
    std::vector<std::string> keys;
    for (const auto& recipe : testing::allRecipes(t))
        keys.push_back(recipe.key);
    EXPECT_EQ(keys, rebuild ? (std::vector<std::string>{"Auflauf", "Braten", "Creme", "Eis"})
                            : (std::vector<std::string>{"Auflauf", "Eis"}));
}

// Runs the test once for each answer, and the generator below gives the two runs readable names.
INSTANTIATE_TEST_SUITE_P(Answers, OfferedRebuild, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "rebuilt" : "not_rebuilt";
                         });

// A count below the entries the file holds hid the entries behind it, and the reorganisation
// lost their recipes. It offers the rebuild, which finds them again.
TEST_F(Maintenance, ACountThatHidesEntriesIsOfferedARebuildBeforeTheCopy) {
    for (const char* title : {"Apfel", "Birne", "Kirsche"})
        storeTestRecipe(t, {.title = title});
    auto index = file("TOPFLAND.IDX");
    std::fill_n(index.begin(), 4, 0);  // names one entry of three
    writeWholeFile(t.folder.file("TOPFLAND.IDX"), index);
    // Takes the shortened count into memory as well, so that the database object does not still
    // know all three entries.
    loadIndex(t.db);

    ASSERT_TRUE(reorganizeDatabase(t.db, t.tables).replaced);
    EXPECT_EQ(messages()[1], kRebuildFirstQuestion);
    EXPECT_EQ(testing::allRecipes(t).size(), 3u);
}

TEST_F(Maintenance, NameTablesAreRebuiltFromTheCopiedRecipes) {
    // The table keeps a name once per cookbook. Suppe appears in cookbooks 1 and 2 and is
    // therefore listed twice. The keywords work the same way: schnell for 1, schnell and billig
    // for 2, which makes 2 the last index.
    storeTestRecipe(
        t, {.title = "A", .category = "Suppe, Eintopf", .keywords = "schnell", .cookbook = 1});
    storeTestRecipe(
        t, {.title = "B", .category = "Suppe", .keywords = "schnell,billig", .cookbook = 2});
    addCategory(t.db, t.tables, "Vergessen", 1);  // no recipe carries it any more
    storeTables();

    ASSERT_TRUE(reorganizeDatabase(t.db, t.tables).replaced);
    EXPECT_EQ(categories(), (std::vector<std::string>{"Suppe", "Eintopf", "Suppe"}));
    EXPECT_EQ(t.tables.lastKeyword, 2);
    // Loads the saved tables into an object of their own, so the file is checked separately from
    // the tables in memory.
    NameTables onDisk;
    ASSERT_TRUE(loadCategoryTable(t.db, onDisk));
    ASSERT_TRUE(loadKeywordTable(t.db, onDisk));
    EXPECT_EQ(onDisk.lastCategory, 2);
    EXPECT_EQ(onDisk.lastKeyword, 2);
    // Byte 31 of a slot holds the cookbook; the third category is the Suppe of cookbook 2.
    EXPECT_EQ(static_cast<unsigned char>(onDisk.categoryTable[2].bytes[31]), 2);
}

TEST_F(Maintenance, TheShownRecipeIsFoundAgainAfterEntriesBeforeItWereDropped) {
    for (const char* title : {"Apfel", "Birne", "Kirsche", "Kirsche", "Pflaume"}) {
        storeTestRecipe(t, {.title = title, .text = title});
    }
    // Once Apfel and Birne are dropped, the two Kirsche entries move from 2 and 3 to 0 and 1.
    damageRecord(0);
    damageRecord(1);
    changeEntry(3, [](IndexEntry& kirsche) { kirsche.flags |= listed; });  // tell them apart
    t.db.currentPos = 3;

    const ReorganizeResult result = reorganizeDatabase(t.db, t.tables);
    ASSERT_TRUE(result.replaced);
    // Equal titles may change places in the sort; the shown one is the one with the mark.
    ASSERT_GE(result.shownPosition, 0);
    ASSERT_LE(result.shownPosition, 1);
    EXPECT_EQ(t.db.currentPos, result.shownPosition);
    loadIndex(t.db);
    EXPECT_EQ(t.db.indexBlock[result.shownPosition].flags & listed, listed);
    // The two Kirsche entries stand at 0 and 1, so 1 minus the shown position is the other one,
    // which must not have the mark.
    EXPECT_EQ(t.db.indexBlock[1 - result.shownPosition].flags & listed, 0);
}

TEST_F(Maintenance, AShownRecipeThatWasDroppedLeavesItsNeighbourShown) {
    for (const char* title : {"Apfel", "Birne", "Kirsche"})
        storeTestRecipe(t, {.title = title});
    // Drops the last of three recipes while it is the shown one; the nearest position left is 1.
    damageRecord(2);
    t.db.currentPos = 2;
    EXPECT_EQ(reorganizeDatabase(t.db, t.tables).shownPosition, 1);
}

// Runs the reorganisation through a file system that fails as the test says.
class FailingReorganisation : public Maintenance {
  protected:
    // The order of these members matters: platform is built from faulty and db from platform. Both
    // db and t.db work on the same folder, but only the calls made through db can fail, so setting
    // up and checking through t stay unaffected.
    FaultyFileSystem faulty{t.fake.files};
    Platform platform{faulty, t.fake.ui, t.fake.clock, t.fake.trace, t.fake.codepage};
    Database db{platform, t.folder.path()};

    // Stores four recipes and their name tables, then takes the snapshots that
    // expectDatabaseUntouched() compares with. It has to run before a failure is set.
    void fill() {
        for (const char* title : {"Apfel", "Birne", "Kirsche", "Pflaume"}) {
            storeTestRecipe(t, {.title = title, .category = title, .keywords = "Obst"});
            addCategory(t.db, t.tables, title, 0);
            addKeyword(t.db, t.tables, "Obst", 0);
        }
        storeTables();
        database = file("TOPFLAND.DAT");
        index = file("TOPFLAND.IDX");
        tablesBefore = categories();
        // The recipes were stored through t.db, so db has to read the index before it knows them.
        loadIndex(db);
    }
    void expectDatabaseUntouched() {
        EXPECT_EQ(file("TOPFLAND.DAT"), database);
        EXPECT_EQ(file("TOPFLAND.IDX"), index);
        EXPECT_EQ(categories(), tablesBefore);
        // Obst was added four times for the same cookbook but is held once, so the last index is
        // 0.
        EXPECT_EQ(t.tables.lastKeyword, 0);
    }

    std::vector<unsigned char> database;
    std::vector<unsigned char> index;
    std::vector<std::string> tablesBefore;
};

TEST_F(FailingReorganisation, EscLeavesTheDatabaseAndTheTablesAsTheyWere) {
    fill();
    // Ticks are counted from 0. With four recipes they show 25, 50 and 75, and the third one
    // cancels, before the last recipe is reached.
    t.fake.ui.cancelAtTick = 2;
    EXPECT_FALSE(reorganizeDatabase(db, t.tables).replaced);
    EXPECT_EQ(messages(), std::vector<std::string>{kReorganizeQuestion});
    EXPECT_EQ(t.fake.ui.ticks, (std::vector<int>{25, 50, 75}));
    expectDatabaseUntouched();
    EXPECT_FALSE(t.fake.files.exists(t.folder.file("A.DAT")));
}

TEST_F(FailingReorganisation, FailuresAreReportedAndLeaveTheDatabaseAsItWas) {
    // The numbers depend on the four recipes of fill(): among the writes to A.IDX the second is an
    // entry, the sixth the count and the seventh the sorted copy. Another number of recipes or
    // another order of writes would make the cases hit a different step.
    struct Case {
        const char* name;
        FileOperation operation;
        const char* file;
        int nth;
        const char* message;
    } cases[] = {
        {"short write of a record", FileOperation::write, "/A.DAT", 3, "Festplatte voll !"},
        {"short write of an entry", FileOperation::write, "/A.IDX", 2, "Festplatte voll !"},
        {"count", FileOperation::write, "/A.IDX", 6, "Kopie konnte nicht erstellt werden !"},
        {"flush", FileOperation::flush, "/A.DAT", 1, "Kopie konnte nicht erstellt werden !"},
        {"creating the copy", FileOperation::open, "/A.DAT", 1,
         "Kopie konnte nicht erstellt werden !"},
        {"opening the copy again", FileOperation::open, "/A.IDX", 2,
         "Kopie konnte nicht geöffnet werden !"},
        {"writing the sorted copy", FileOperation::write, "/A.IDX", 7,
         "Kopie konnte nicht erstellt werden !"},
        {"moving the copy in", FileOperation::rename, "/A.IDX", 1,
         "Kopie konnte nicht übernommen werden !"},
    };
    fill();
    // The cases share one database, which works because each failure must leave it as it was; a
    // case that spoils it makes the later ones fail too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the messages of earlier cases would be compared as well.
        t.fake.ui.messages.clear();
        faulty.fails = testing::failNth(c.operation, c.file, c.nth);
        EXPECT_FALSE(reorganizeDatabase(db, t.tables).replaced);
        EXPECT_EQ(messages(), (std::vector<std::string>{kReorganizeQuestion, c.message}));
        expectDatabaseUntouched();
        // No TOPFALT.DAT may remain after any of the failures, the failed move of A.IDX included.
        EXPECT_FALSE(t.fake.files.exists(t.folder.file("TOPFALT.DAT")));
        // A copy that did not come to replace the database is not left to fill the disk.
        if (c.operation != FileOperation::rename) {
            EXPECT_FALSE(t.fake.files.exists(t.folder.file("A.DAT")));
            EXPECT_FALSE(t.fake.files.exists(t.folder.file("A.IDX")));
        }
    }
}

TEST_F(Maintenance, AnEmptyDatabaseChangesNothing) {
    // No recipe carries Suppe, yet it must survive: with nothing to copy, the name tables are not
    // rebuilt either.
    addCategory(t.db, t.tables, "Suppe", 0);
    storeTables();
    const auto index = file("TOPFLAND.IDX");
    const auto data = file("TOPFLAND.DAT");

    EXPECT_FALSE(reorganizeDatabase(t.db, t.tables).replaced);
    EXPECT_EQ(file("TOPFLAND.IDX"), index);
    EXPECT_EQ(file("TOPFLAND.DAT"), data);
    EXPECT_EQ(categories(), std::vector<std::string>{"Suppe"});
    EXPECT_FALSE(t.fake.files.exists(t.folder.file("A.IDX")));

    // The test of an empty database just reports its end, and neither command shows any progress.
    testDatabase(t.db);
    EXPECT_EQ(messages(), (std::vector<std::string>{kReorganizeQuestion, "Test beendet !"}));
    EXPECT_TRUE(t.fake.ui.ticks.empty());
}

TEST_F(Maintenance, AnsweringNoDoesNothing) {
    storeTestRecipe(t, {.title = "Brot"});
    const auto index = file("TOPFLAND.IDX");
    t.fake.ui.answers = {MessageAnswer::no};
    EXPECT_FALSE(reorganizeDatabase(t.db, t.tables).replaced);
    EXPECT_EQ(file("TOPFLAND.IDX"), index);
    // No tick means that the walk over the recipes was not even begun.
    EXPECT_TRUE(t.fake.ui.ticks.empty());
}

TEST_F(Maintenance, TheTestReportsEveryEntryWhoseRecordDoesNotMatch) {
    for (const char* title : {"Apfel", "Birne", "Kirsche"})
        storeTestRecipe(t, {.title = title});
    // The record's title is still Apfel; the report names the recipe by its key in the index,
    // Aprikose.
    changeEntry(0, [](IndexEntry& apfel) { setFieldText(apfel.titleKey, "Aprikose"); });
    changeEntry(2, [](IndexEntry& kirsche) { kirsche.dataOffset = 1 << 30; });
    const auto index = file("TOPFLAND.IDX");

    EXPECT_TRUE(runDatabaseTestCommand(t.db));
    const std::vector<std::string> expected = {"Probleme mit Rezept: Aprikose",
                                               "Probleme mit Rezept: Kirsche", kRebuildAdvice,
                                               "Test beendet !"};
    EXPECT_EQ(messages(), expected);
    // Progress is (n + 1) * 100 / 3 in whole numbers, and it goes on to 100 although two of the
    // three entries are bad.
    EXPECT_EQ(t.fake.ui.ticks, (std::vector<int>{33, 66, 100}));
    EXPECT_EQ(t.fake.ui.busyCalls, (std::vector<bool>{true, false}));
    // The test only reports: the bent index must still have the same bytes afterwards.
    EXPECT_EQ(file("TOPFLAND.IDX"), index);
}

// A count below the entries the file holds hides the entries behind it; one above them
// names entries that are not there. The test said neither before.
TEST_F(Maintenance, TheTestReportsACountThatDoesNotFitTheIndexFile) {
    const struct {
        // The file stores the index of the last entry, so 0 stands for one entry and 4 for five.
        std::int32_t count;
        std::vector<std::string> messages;
    } cases[] = {
        // A note, not a problem: an older version's index written in place kept the
        // entries of deleted recipes there.
        {0,
         {"TOPFLAND.IDX enthält hinter seinen 1 Einträgen noch 2 weitere.\nSie können von "
          "früher gelöschten Rezepten stammen oder von einem Schaden; \"Index neu aufbauen\" "
          "nimmt ihre Rezepte wieder auf.",
          "Test beendet !"}},
        {4,
         {"Der Index TOPFLAND.IDX nennt 5 Rezepte; nur 3 Einträge davon lassen sich lesen.",
          kRebuildAdvice, "Test beendet !"}},
    };
    for (const char* title : {"Apfel", "Birne", "Kirsche"})
        storeTestRecipe(t, {.title = title});
    const auto index = file("TOPFLAND.IDX");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto changed = index;
        // Replaces only the first four bytes; the three entries behind them stay as they were.
        std::memcpy(changed.data(), &c.count, sizeof c.count);
        testing::writeWholeFile(t.folder.file("TOPFLAND.IDX"), changed);
        t.fake.ui.messages.clear();
        // The index is changed on disk only and not loaded here, so the messages show that the
        // test reads the file itself.
        testDatabase(t.db);
        EXPECT_EQ(messages(), c.messages);
    }
}

// An index rebuilt beside a turbo import could name one record twice: the test finds it
// (it said the database was clean), and the reorganisation copies the record once (it made
// two recipes of it for good).
TEST_F(Maintenance, TwoEntriesOnOneRecordAreFoundAndCopiedOnce) {
    for (const char* title : {"Apfel", "Birne"})
        storeTestRecipe(t, {.title = title});
    loadIndex(t.db);
    // The new last index is set before the capacity is ensured, and only then is slot 2 written;
    // the other way round the write could land outside the block.
    t.db.lastEntry = 2;
    ensureIndexCapacity(t.db);
    // Copies key and offset alike, so both entries are valid on their own and only comparing them
    // shows the problem.
    t.db.indexBlock[2] = t.db.indexBlock[1];
    writeIndex(t.db);

    testDatabase(t.db);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Das Rezept Birne steht zweimal im Index.",
                                                    kRebuildAdvice, "Test beendet !"}));
    ASSERT_TRUE(reorganizeDatabase(t.db, t.tables).replaced);
    EXPECT_EQ(t.db.lastEntry + 1, 2);
}

TEST_F(Maintenance, TheTestOfAnIntactDatabaseOnlySaysItIsDone) {
    // The umlaut title checks that the spelling used for the key is not taken for a mismatch with
    // the record.
    for (const char* title : {"Äpfel im Schlafrock", "Brot"})
        storeTestRecipe(t, {.title = title});
    testDatabase(t.db);
    EXPECT_EQ(messages(), std::vector<std::string>{"Test beendet !"});
}

TEST_F(Maintenance, TheTestStopsOnEscAndBeepsWithoutIndex) {
    for (const char* title : {"Apfel", "Birne", "Kirsche"})
        storeTestRecipe(t, {.title = title});
    // Kirsche is broken but stands third. Esc at the second tick ends the walk before it, so no
    // problem is reported.
    changeEntry(2, [](IndexEntry& kirsche) { kirsche.dataOffset = 1 << 30; });
    t.fake.ui.cancelAtTick = 1;
    testDatabase(t.db);
    EXPECT_EQ(messages(), std::vector<std::string>{"Test beendet !"});

    t.fake.files.remove(t.folder.file("TOPFLAND.IDX"));
    testDatabase(t.db);
    EXPECT_EQ(t.fake.ui.beeps, 1);
    // The one message is from the first run; without an index the test beeps and says nothing
    // more.
    EXPECT_EQ(t.fake.ui.messages.size(), 1u);
}

TEST_F(Maintenance, TheReorganizeCommandRebuildsAnOpenTree) {
    storeTestRecipe(t, {.title = "Brot"});
    int rebuilt = 0;
    // The callback stands for an open tree and must run exactly once per reorganisation. The
    // second call passes none, and an empty function must not be called.
    runReorganizeCommand(t.db, t.tables, {.rebuildTree = [&] { ++rebuilt; }});
    EXPECT_EQ(rebuilt, 1);
    runReorganizeCommand(t.db, t.tables, {});  // no tree open: nothing to rebuild
    // Each command switches the busy state on and off again, so two runs give two pairs.
    EXPECT_EQ(t.fake.ui.busyCalls, (std::vector<bool>{true, false, true, false}));
}

TEST(SortIndexEntries, SortsByKeyWithoutRegardToCase) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"a"},
        {"b", "a"},
        {"Zucker", "apfel", "Birne", "aepfel", "birne", "Apfel", "z"},
        {"m", "m", "m", "m", "a", "m", "m"},
        {"\xE4pfel", "zwiebel", "Zwiebel", "aa"},  // bytes above 127 sort after the letters
    };
    for (const auto& keys : cases) {
        std::vector<IndexEntry> entries(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            setFieldText(entries[i].titleKey, keys[i]);
        // The bounds are both inclusive. For the empty case the range is 0 to -1, which must be
        // accepted and leave everything alone.
        sortIndexEntries(entries.data(), 0, static_cast<std::int32_t>(entries.size()) - 1);
        std::vector<std::string> sorted;
        for (const auto& entry : entries)
            sorted.emplace_back(fieldText(entry.titleKey));
        std::vector<std::string> expected = keys;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return compareNoCase(a, b) < 0; });
        // Entries that differ only in case, such as Birne and birne, may come out in either order,
        // so the results are compared without case as well.
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            EXPECT_EQ(compareNoCase(sorted[i], expected[i]), 0) << i;
        }
    }
}

TEST(SortIndexEntries, SortsOnlyTheGivenRange) {
    std::vector<IndexEntry> entries(5);
    const char* keys[] = {"e", "d", "c", "b", "a"};
    for (std::size_t i = 0; i < 5; ++i)
        setFieldText(entries[i].titleKey, keys[i]);
    // Sorts positions 1 to 3, turning d, c, b into b, c, d; e and a at the ends keep their places
    // although they are out of order.
    sortIndexEntries(entries.data(), 1, 3);
    std::string order;
    for (const auto& entry : entries)
        order += entry.titleKey[0];
    EXPECT_EQ(order, "ebcda");
}

}  // namespace
}  // namespace topfland
