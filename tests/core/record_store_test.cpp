/*
 * Stores recipes in a temporary database, reads them back, and compares both the fields and the
 * raw bytes of TOPFLAND.DAT. A record there is a little-endian length, an LZO1X block of that
 * length, the picture's path with its own length if there is one, and a checksum of eight bytes.
 * Stores append to the data file, and the sorted index keeps the offset of each record. Reading
 * fills buffers shared through the database object, so the tests spoil or clear these first to
 * prove what a read really sets. The later tests write damaged bytes by hand and expect one
 * message and an empty recipe.
 */
#include "core/db/record_store.h"

#include <gtest/gtest.h>
#include <lzo/lzo1x.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/title_index.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::readWholeFile;
using testing::TestDatabase;
using testing::writeWholeFile;

// Reads four bytes in little-endian order: 0x38, 0x01, 0, 0 gives 56 + 256 = 312. The highest byte
// is widened to unsigned before its shift, since 0x80 or more shifted by 24 does not fit an int.
// The caller must make sure that offset + 3 lies inside the vector.
std::uint32_t wordAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

// Whether the eight bytes at the end are "TfCk" and the CRC-32 of the bytes before them.
void expectChecksumAtEnd(const std::vector<unsigned char>& data) {
    // Fewer than eight bytes would make the unsigned subtraction below wrap round to a huge
    // offset.
    ASSERT_GE(data.size(), 8u);
    const std::size_t end = data.size() - 8;
    EXPECT_EQ(std::string(data.begin() + static_cast<std::ptrdiff_t>(end),
                          data.begin() + static_cast<std::ptrdiff_t>(end) + 4),
              "TfCk");
    // The CRC runs from the first byte of the file, so this check fits only a file holding a
    // single record at offset 0.
    EXPECT_EQ(wordAt(data, end + 4), lzo_crc32(0, data.data(), static_cast<lzo_uint>(end)));
}

// Unpacks the block whose length word stands at the given offset. A record that needs more than
// kMaxRecordSize bytes fails the expectation instead of overrunning the buffer.
std::vector<unsigned char> decompress(const std::vector<unsigned char>& data, std::size_t offset) {
    const std::uint32_t length = wordAt(data, offset);
    std::vector<unsigned char> out(kMaxRecordSize);
    // In and out: the call takes the capacity from here and leaves the unpacked size, to which the
    // vector is then cut.
    lzo_uint outLength = out.size();
    EXPECT_EQ(lzo1x_decompress_safe(&data[offset + 4], length, out.data(), &outLength, nullptr),
              LZO_E_OK);
    out.resize(outLength);
    return out;
}

TEST(RecordStore, EmptyRecipeIsJustItsHeader) {
    TestDatabase t;
    t.add("Wasser");
    const auto data = readWholeFile(t.folder.file("TOPFLAND.DAT"));
    EXPECT_EQ(decompress(data, 0).size(), 312u);
    // The 4 bytes of the length, the block and 8 bytes of checksum make up the whole file: without
    // a picture not even a path length of zero is written.
    EXPECT_EQ(data.size(), 4 + wordAt(data, 0) + 8) << "only the checksum follows";
    expectChecksumAtEnd(data);

    // A value left over from another recipe; reading a record without rows has to clear it.
    t.db.currentRows[3].quantity = 9;
    const RecipeHeader header = t.read(0);
    EXPECT_STREQ(header.title, "Wasser");
    EXPECT_EQ(t.text(), "");
    for (const IngredientLine& row : t.db.currentRows)
        ASSERT_EQ(row.quantity, 0.0);
}

// TOPFLAND.DAT (made sparse to its size) near the 2 GB its 32-bit offsets reach: from 90 %
// on the user is told, once a session.
TEST(RecordStore, TheTwoGigabyteLimitIsToldBeforeItIsReached) {
    TestDatabase t;
    t.add("Apfelkuchen");
    const std::filesystem::path data = t.folder.file("TOPFLAND.DAT");
    constexpr std::uintmax_t kLimit = std::numeric_limits<std::int32_t>::max();
    std::filesystem::resize_file(data, kLimit / 10 * 8);
    t.add("Birnen");
    EXPECT_TRUE(t.fake.ui.messages.empty()) << "80 % is no cause to warn";

    // The division rounds down to 214748364, so this is 1932735276 bytes, a hair under nine tenths
    // of the limit; the record appended next carries the file past it.
    std::filesystem::resize_file(data, kLimit / 10 * 9);
    t.add("Cremespeise");
    ASSERT_EQ(t.fake.ui.messages.size(), 1u);
    EXPECT_EQ(t.fake.ui.messages[0].text,
              "Die Datenbank ist zu 90 % voll (TOPFLAND.DAT nähert sich der Grenze von 2 GB).\n"
              "Bitte bald reorganisieren oder für weitere Rezepte eine zweite Datenbank anlegen.");
    t.add("Dattelbrot");
    EXPECT_EQ(t.fake.ui.messages.size(), 1u) << "once a session";
}

TEST(RecordStore, RowsTextAndFieldsComeBack) {
    TestDatabase t;
    t.add("Linsensuppe", 12, "Linsen einweichen.\r\nKochen.", 7);
    const RecipeHeader header = t.read(0);
    EXPECT_EQ(int{header.ingredientCount}, 12);
    EXPECT_STREQ(t.db.currentRows[11].text, "row 12");
    EXPECT_EQ(t.db.currentRows[11].quantity, 12.0);
    // The fixture numbers its rows from 1, so index 11 is the twelfth and last one; the row behind
    // it has to be empty.
    EXPECT_EQ(t.db.currentRows[12].text[0], 0);
    EXPECT_EQ(t.text(), "Linsen einweichen.\r\nKochen.");
    EXPECT_EQ(int{t.db.currentEntry.cookbook}, 7);
    EXPECT_TRUE(t.db.currentEntry.flags & marked);
}

// Header, rows and text lie outside the database's own buffers here, so a change that storeRecipe
// made to its input would show in the comparisons after the call.
TEST(RecordStore, StoreLeavesTheRecipeAsGivenAndTakesTheCookbookGiven) {
    TestDatabase t;
    t.db.currentEntry.cookbook = 3;  // the shown recipe's cookbook is not the new one's
    RecipeHeader header{};
    setFieldText(header.title, "Brot");
    header.ingredientCount = 1;
    std::vector<IngredientLine> rows(kMaxIngredientRows);
    setFieldText(rows[0].text, "Mehl");
    std::vector<char> text(kMaxRecordSize);
    // setFieldText takes the size of the field from the array type. The cast gives the vector's
    // memory such a type, which holds only because the vector has exactly kMaxRecordSize elements.
    setFieldText(reinterpret_cast<char(&)[kMaxRecordSize]>(*text.data()), "Kneten.");
    const RecipeHeader given = header;
    std::int32_t position = 0;
    ASSERT_TRUE(storeRecipe(t.db, {header, rows.data(), text.data()}, position, true, 9));
    EXPECT_STREQ(text.data(), "Kneten.");
    EXPECT_STREQ(rows[0].text, "Mehl");
    EXPECT_EQ(std::memcmp(&header, &given, sizeof header), 0);
    EXPECT_EQ(t.db.indexBlock[position].cookbook, 9);
    t.read(position);
    EXPECT_EQ(t.text(), "Kneten.");
    EXPECT_STREQ(t.db.currentRows[0].text, "Mehl");
}

// With every byte an 'x' no text field of the header has a NUL. The store has to end each one
// inside its own array, which costs the last character: 67 characters of title remain, then the
// NUL.
TEST(RecordStore, UnterminatedHeaderFieldsAreCutOnStore) {
    TestDatabase t;
    RecipeHeader header{};
    std::memset(&header, 'x', sizeof header);
    // The fill has put a huge number into the count as well, so it must be set back before the
    // store.
    header.ingredientCount = 0;
    header.reserved304 = 8;
    // The record buffer is passed as the preparation text below; a NUL in front makes that text
    // empty.
    t.db.recordBuffer[0] = 0;
    std::int32_t position = 0;
    ASSERT_TRUE(storeRecipe(t.db, {header, t.db.currentRows.data(), t.db.recordBuffer.data()},
                            position, true, t.db.currentEntry.cookbook));
    const RecipeHeader back = t.read(0);
    EXPECT_EQ(std::strlen(back.title), 67u);
    EXPECT_EQ(std::strlen(back.category), 39u);
    EXPECT_EQ(std::strlen(back.keywords), 99u);
    EXPECT_EQ(std::strlen(back.date), 11u);
    EXPECT_EQ(std::strlen(back.author), 39u);
    EXPECT_EQ(std::strlen(back.servings), 39u);
}

TEST(RecordStore, PicturePathFollowsTheBlock) {
    // The longest path the buffer holds with its NUL is 255 characters.
    for (const std::string& path :
         {std::string("C:\\BILD\\EI.JPG"), "C:\\" + std::string(252, 'B')}) {
        SCOPED_TRACE(path.size());
        TestDatabase t;
        // No NUL is copied: the end of the string is the zero that the buffer of a new database
        // already holds behind the path.
        std::memcpy(t.db.currentPicturePath.data(), path.data(), path.size());
        t.add("Ei");
        const auto data = readWholeFile(t.folder.file("TOPFLAND.DAT"));
        const std::uint32_t k = wordAt(data, 0);
        // Length word, block, path length, path, checksum. The first path has 14 characters, so
        // its file is k + 30 bytes long.
        ASSERT_EQ(data.size(), 4 + k + 4 + path.size() + 8);
        EXPECT_EQ(wordAt(data, 4 + k), path.size());
        EXPECT_EQ(std::string(data.begin() + 8 + k, data.begin() + 8 + k + path.size()), path);
        expectChecksumAtEnd(data);

        // Emptied so that the path compared below can only have come from the file.
        t.db.currentPicturePath.fill(0);
        t.read(0);
        EXPECT_EQ(std::string(t.db.currentPicturePath.data()), path);
        EXPECT_TRUE(t.db.currentEntry.flags & hasPicture);
    }
}

TEST(RecordStore, ReplacingAppendsAndKeepsCookbookListedAndText) {
    TestDatabase t;
    t.add("Brot", 2, "Kneten.", 5);
    t.add("Apfel");
    // The index is sorted by title, so "Apfel" took entry 0 and "Brot", with cookbook 5, moved to
    // entry 1.
    t.db.indexBlock[1].flags = listed;  // neither marked nor anything else
    ASSERT_TRUE(writeIndex(t.db));
    const auto sizeBefore = readWholeFile(t.folder.file("TOPFLAND.DAT")).size();

    // This read also loads the rows, the text and the cookbook that are handed back to the store
    // below; only the header is changed in between.
    RecipeHeader header = t.read(1);
    std::int32_t position = 1;
    setFieldText(header.servings, "4 Personen");
    ASSERT_TRUE(storeRecipe(t.db, {header, t.db.currentRows.data(), t.db.recordBuffer.data()},
                            position, false, t.db.currentEntry.cookbook));

    EXPECT_EQ(position, 1);
    // lastEntry is the index of the last entry, not a count: 1 still means two recipes, so nothing
    // was added.
    EXPECT_EQ(t.db.lastEntry, 1);
    const IndexEntry& entry = t.db.indexBlock[1];
    EXPECT_EQ(entry.cookbook, 5);
    // Storing sets marked and leaves listed as it was.
    EXPECT_EQ(entry.flags, listed | marked);
    // The new record starts where the file ended before. The old one stays in the file, but the
    // index no longer points to it.
    EXPECT_EQ(int{entry.dataOffset}, static_cast<int>(sizeBefore));
    EXPECT_GT(readWholeFile(t.folder.file("TOPFLAND.DAT")).size(), sizeBefore);
    t.read(1);
    EXPECT_EQ(t.text(), "Kneten.");
    EXPECT_STREQ(t.db.currentRows[1].text, "row 2");
}

// The index stays sorted when a title changes: "Dampfnudeln" belongs behind "Csardas", so the
// recipe goes from entry 0 to entry 1. The position is passed by reference and comes back as the
// new place; a caller that kept the old one would now point at "Csardas".
TEST(RecordStore, ChangedTitleMovesTheRecipe) {
    TestDatabase t;
    t.add("Brot");
    t.add("Csardas");
    RecipeHeader header = t.read(0);
    setFieldText(header.title, "Dampfnudeln");
    std::int32_t position = 0;
    ASSERT_TRUE(storeRecipe(t.db, {header, t.db.currentRows.data(), t.db.recordBuffer.data()},
                            position, false, t.db.currentEntry.cookbook));
    EXPECT_EQ(position, 1);
    EXPECT_EQ(t.keyAt(0), "Csardas");
    EXPECT_EQ(t.keyAt(1), "Dampfnudeln");
}

TEST(RecordStore, HeaderOnlyReadOverwritesTheRecordBuffer) {
    TestDatabase t;
    t.add("A", 0, "erster Text");
    t.add("B", 0, "zweiter Text");
    t.read(0);
    RecipeHeader other{};
    // Null is allowed for the rows in this mode. The record still passes through the shared record
    // buffer, so the text of the recipe read before is gone and must be read again before it is
    // shown or stored.
    ASSERT_TRUE(readRecipe(t.db, other, nullptr, 1, ReadMode::headerOnly));
    EXPECT_STREQ(other.title, "B");
    EXPECT_NE(t.text(), "erster Text");
}

// False means that there is no such entry: position 0 of an empty index, one past the end, or a
// negative position. A damaged record is a different case, answered with true and an empty recipe.
TEST(RecordStore, ReadBeyondTheLastEntryAnswersFalse) {
    TestDatabase t;
    RecipeHeader header{};
    EXPECT_FALSE(readRecipe(t.db, header, t.db.currentRows.data(), 0, ReadMode::wholeRecord));
    t.add("A");
    EXPECT_FALSE(readRecipe(t.db, header, t.db.currentRows.data(), 1, ReadMode::wholeRecord));
    EXPECT_FALSE(readRecipe(t.db, header, t.db.currentRows.data(), -1, ReadMode::wholeRecord));
}

// An empty index does not mean the bytes of the data file belong to nobody: another
// instance's turbo import may have appended records that its next checkpoint will name.
// Every record therefore goes to the end of the file.
TEST(RecordStore, FirstRecipeOfAnEmptyIndexGoesBehindTheOldBytes) {
    TestDatabase t;
    writeWholeFile(t.folder.file("TOPFLAND.DAT"), std::string(500, 'x'));
    t.add("Neu");
    // The 500 bytes already there are kept, so the first record starts at offset 500, and the
    // second where the first one ends.
    EXPECT_EQ(t.db.indexBlock[0].dataOffset, 500);
    const auto data = readWholeFile(t.folder.file("TOPFLAND.DAT"));
    const auto size = data.size();
    ASSERT_GT(size, 500u);
    EXPECT_EQ(std::string(data.begin(), data.begin() + 500), std::string(500, 'x'));
    t.add("Zweites");
    EXPECT_EQ(t.db.indexBlock[1].dataOffset, static_cast<std::int32_t>(size));
}

// A record may have 65000 bytes before it is compressed: 312 of header, 168 for each row, and the
// text. Ten rows with 64900 characters would need 66892, so the text is cut. Of 1000 rows 385 fit,
// as 312 + 385 * 168 = 64992, while one more would make 65160.
TEST(RecordStore, OversizedRecipesAreShortenedToFitAndSaySo) {
    struct Case {
        const char* name;
        int rows;
        std::size_t textLength;
        int rowsBack;
    } cases[] = {
        {"text past the limit", 10, 64900, 10},
        {"1000 rows", 1000, 100, 385},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        const std::string text(c.textLength, 'z');
        t.add("Riesig", c.rows, text);
        ASSERT_EQ(t.fake.ui.messages.size(), 1u);
        EXPECT_NE(t.fake.ui.messages[0].text.find("gekürzt"), std::string::npos);

        const RecipeHeader header = t.read(0);
        EXPECT_EQ(int{header.ingredientCount}, c.rowsBack);
        EXPECT_LE(312 + 168 * c.rowsBack + t.text().size(), 65000u);
        // What is left of the text must be its beginning, cut only at the end.
        EXPECT_EQ(t.text(), text.substr(0, t.text().size()));
        EXPECT_EQ(t.fake.ui.messages.size(), 1u) << "reading it back is silent";
    }
}

// The record is within its own limit, 312 + 385 * 168 + 8 = 65000 bytes, but random bytes do not
// shrink, and LZO adds some of its own to them. So it is the size of the packed block that forces
// the cut here.
TEST(RecordStore, IncompressibleRecordIsCutUntilItsBlockFits) {
    TestDatabase t;
    // A fixed seed makes each run produce the same bytes.
    unsigned seed = 1;
    auto randomFill = [&seed](void* data, std::size_t size) {
        auto* bytes = static_cast<unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            seed = seed * 1664525u + 1013904223u;
            // The values run from 1 to 255. A zero would end a text field early and give the
            // compressor less to fail on.
            bytes[i] = static_cast<unsigned char>(1 + (seed >> 24) % 255);
        }
    };
    RecipeHeader header{};
    randomFill(&header, sizeof header);
    // Set after the random fill, which has overwritten the count.
    header.ingredientCount = 385;
    randomFill(t.db.currentRows.data(), 385 * sizeof(IngredientLine));
    std::vector<char> text(kMaxRecordSize, 0);
    randomFill(text.data(), 8);
    std::int32_t position = 0;
    ASSERT_TRUE(storeRecipe(t.db, {header, t.db.currentRows.data(), text.data()}, position, true,
                            t.db.currentEntry.cookbook));
    EXPECT_EQ(t.fake.ui.messages.size(), 1u);

    const auto data = readWholeFile(t.folder.file("TOPFLAND.DAT"));
    // 65024 is the longest block the reader accepts; a length of 65025 is reported as damage
    // further down.
    EXPECT_LE(wordAt(data, 0), 65024u);
    const RecipeHeader back = t.read(0);
    EXPECT_LT(int{back.ingredientCount}, 385);
    EXPECT_EQ(t.text(), "");
    EXPECT_EQ(t.fake.ui.messages.size(), 1u) << "reading it back is silent";
}

// Damaged data files: each damage is reported once, shows an empty recipe and writes nothing.
class DamagedRecord : public ::testing::Test {
  protected:
    // Leaves one recipe with three rows at offset 0 and a copy of its file in data, which the
    // tests change and write back.
    void SetUp() override {
        t.add("Kaputt", 3, "Text");
        data = readWholeFile(t.folder.file("TOPFLAND.DAT"));
    }

    // Plants leftovers in the header and the first row, so that a read which merely gave up would
    // be noticed. The read answers true because the entry exists, and its message names the recipe
    // although the header comes back empty. Exactly one message may be waiting at the end, so a
    // test that calls this more than once has to clear the messages before each call.
    void expectReportedAsEmpty() {
        const auto indexBefore = readWholeFile(t.folder.file("TOPFLAND.IDX"));
        const auto dataBefore = readWholeFile(t.folder.file("TOPFLAND.DAT"));
        RecipeHeader header{};
        setFieldText(header.title, "alt");
        t.db.currentRows[0].quantity = 5;
        ASSERT_TRUE(readRecipe(t.db, header, t.db.currentRows.data(), 0, ReadMode::wholeRecord));
        EXPECT_STREQ(header.title, "");
        EXPECT_EQ(int{header.ingredientCount}, 0);
        EXPECT_EQ(t.db.currentRows[0].quantity, 0.0);
        EXPECT_EQ(t.text(), "");
        EXPECT_STREQ(t.db.currentPicturePath.data(), "");
        ASSERT_EQ(t.fake.ui.messages.size(), 1u);
        EXPECT_NE(t.fake.ui.messages[0].text.find("Kaputt"), std::string::npos);
        EXPECT_EQ(readWholeFile(t.folder.file("TOPFLAND.IDX")), indexBefore);
        EXPECT_EQ(readWholeFile(t.folder.file("TOPFLAND.DAT")), dataBefore);
    }

    // The counterpart of wordAt, lowest byte first. The four bytes must already exist, as the
    // vector is not grown here.
    void setWord(std::vector<unsigned char>& bytes, std::size_t offset, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
    }

    TestDatabase t;
    std::vector<unsigned char> data;
};

TEST_F(DamagedRecord, CompressedLengthAboveTheBuffer) {
    // The file is made longer than the claimed block, so that the length is refused for being
    // above 65024 and not for running past the end of the file.
    data.resize(70000, 0);
    setWord(data, 0, 65025);
    writeWholeFile(t.folder.file("TOPFLAND.DAT"), data);
    expectReportedAsEmpty();
}

TEST_F(DamagedRecord, CompressedLengthPastTheEndOfTheFile) {
    // The block starts behind the 4 bytes of the length, so a length equal to the file size
    // reaches 4 bytes too far.
    setWord(data, 0, static_cast<std::uint32_t>(data.size()));
    writeWholeFile(t.folder.file("TOPFLAND.DAT"), data);
    expectReportedAsEmpty();
}

TEST_F(DamagedRecord, BlockThatDecompressesPastTheRecordLimit) {
    // 70000 zeros pack into a small block with a valid length; only unpacking shows that the
    // content is larger than a record may be.
    std::vector<unsigned char> big(70000, 0);
    // Room for the worst case of LZO1X, in which data that cannot be packed grows by a sixteenth
    // and 67 bytes.
    std::vector<unsigned char> packed(big.size() + big.size() / 16 + 67);
    std::vector<unsigned char> work(LZO1X_1_MEM_COMPRESS);
    lzo_uint packedLength = 0;
    lzo1x_1_compress(big.data(), big.size(), packed.data(), &packedLength, work.data());
    // The file is built anew from a length word and the block, without a checksum that could
    // report the damage first.
    data.assign(4, 0);
    setWord(data, 0, static_cast<std::uint32_t>(packedLength));
    data.insert(data.end(), packed.begin(), packed.begin() + static_cast<long>(packedLength));
    writeWholeFile(t.folder.file("TOPFLAND.DAT"), data);
    expectReportedAsEmpty();
}

TEST_F(DamagedRecord, GarbageInsteadOfAnLzoBlock) {
    // Starts at 4 to keep the length word valid. The mark of the checksum is overwritten too, so
    // the damage has to be found without it.
    for (std::size_t i = 4; i < data.size(); ++i)
        data[i] = static_cast<unsigned char>(i * 37);
    writeWholeFile(t.folder.file("TOPFLAND.DAT"), data);
    expectReportedAsEmpty();
}

TEST_F(DamagedRecord, IngredientCountOutsideTheRecord) {
    // The first three are no possible counts at all. 300 would be one, but the record holds just
    // its header, and 300 rows would need 312 + 300 * 168 = 50712 bytes.
    for (std::int32_t count : {-1, 1001, 2000, 300}) {
        SCOPED_TRACE(count);
        TestDatabase fresh;
        RecipeHeader header{};
        setFieldText(header.title, "Kaputt");
        std::vector<unsigned char> record(sizeof header);
        header.ingredientCount = count;
        std::memcpy(record.data(), &header, sizeof header);
        std::vector<unsigned char> packed(1000), work(LZO1X_1_MEM_COMPRESS);
        lzo_uint packedLength = 0;
        lzo1x_1_compress(record.data(), record.size(), packed.data(), &packedLength, work.data());
        std::vector<unsigned char> file(4);
        setWord(file, 0, static_cast<std::uint32_t>(packedLength));
        file.insert(file.end(), packed.begin(), packed.begin() + static_cast<long>(packedLength));
        // Makes an index entry with offset 0; the data file is then replaced under it by the
        // record built above.
        fresh.add("Kaputt");
        writeWholeFile(fresh.folder.file("TOPFLAND.DAT"), file);
        RecipeHeader out{};
        ASSERT_TRUE(
            readRecipe(fresh.db, out, fresh.db.currentRows.data(), 0, ReadMode::wholeRecord));
        EXPECT_EQ(int{out.ingredientCount}, 0);
        EXPECT_EQ(fresh.fake.ui.messages.size(), 1u);
    }
}

TEST_F(DamagedRecord, DataOffsetOutsideTheFile) {
    // One offset before the start of the file and one far behind its end; neither may be used for
    // reading.
    for (std::int32_t offset : {-8, 1 << 30}) {
        t.db.indexBlock[0].dataOffset = offset;
        // Written before the check, which takes its own copy of the index file and compares it
        // after the read.
        ASSERT_TRUE(writeIndex(t.db));
        t.fake.ui.messages.clear();
        expectReportedAsEmpty();
    }
}

TEST_F(DamagedRecord, PicturePathLongerThanItsBuffer) {
    t.db.indexBlock[0].flags |= hasPicture;
    ASSERT_TRUE(writeIndex(t.db));
    // Each round starts from this copy; otherwise the second length would be added to the file of
    // the first.
    const std::vector<unsigned char> record = data;
    for (const std::uint32_t length : {256u, 300u}) {  // no room for the NUL
        SCOPED_TRACE(length);
        data = record;
        data.resize(record.size() + 4 + length, 'p');
        setWord(data, record.size(), length);
        writeWholeFile(t.folder.file("TOPFLAND.DAT"), data);
        t.fake.ui.messages.clear();
        expectReportedAsEmpty();
    }
}

// A data file at the 2 GB edge (sparse here): the store is refused, and the message says the
// database is full and what to do, instead of blaming the disk.
TEST(RecordStore, AStoreAtTheTwoGigabyteEdgeSaysTheDatabaseIsFull) {
    TestDatabase t;
    t.add("Erstes");
    OpenStatus status;
    auto data = t.fake.files.open(t.folder.file("TOPFLAND.DAT"), OpenMode::readWrite, status);
    ASSERT_TRUE(data);
    // Grows the file to 100 bytes below the largest offset that 32 bits can hold.
    ASSERT_TRUE(data->truncate(std::int64_t{0x7FFFFFFF} - 100));
    // Closes the file before the store opens it for itself.
    data.reset();
    t.fake.ui.messages.clear();
    RecipeHeader header{};
    setFieldText(header.title, "Zuviel");
    std::int32_t position = 0;
    EXPECT_FALSE(storeRecipe(t.db, {header, t.db.currentRows.data(), t.db.recordBuffer.data()},
                             position, true, 0));
    ASSERT_EQ(t.fake.ui.messages.size(), 1u);
    EXPECT_EQ(t.fake.ui.messages[0].text,
              "Das Rezept \"Zuviel\" wurde nicht gespeichert.\nDie Datenbank ist voll (2 GB). "
              "Bitte reorganisieren oder eine zweite Datenbank anlegen.");
    // Loaded again from disk to show that the refused store left no entry there: 0 is the index of
    // the first recipe.
    loadIndex(t.db);
    EXPECT_EQ(t.db.lastEntry, 0);
}

}  // namespace
}  // namespace topfland
