// The checksum behind each record: every byte of a record flipped in turn is told as damage
// when the recipe is read (a flipped byte used to change a recipe without a word), except
// the four bytes of the checksum's mark, which leave the recipe as it was. A record written
// before checksums reads as before.
#include "core/db/record_checksum.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/maintenance.h"
#include "core/db/record_store.h"
#include "core/db/stored_record.h"
#include "core/db/title_index.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::readWholeFile;
using testing::TestDatabase;
using testing::writeWholeFile;

struct ReadBack {
    bool damaged;
    std::string title;
    std::string text;
    double firstQuantity;
    std::string picture;
    bool operator==(const ReadBack&) const = default;
};

ReadBack readBack(TestDatabase& t, std::int32_t position) {
    t.fake.ui.messages.clear();
    const RecipeHeader header = t.read(position);
    // A damaged record is always reported, with one message.
    return {!t.fake.ui.messages.empty(), header.title, t.text(), t.db.currentRows[0].quantity,
            t.db.currentPicturePath.data()};
}

TEST(RecordChecksum, EveryFlippedByteOfARecordIsTold) {
    const struct {
        const char* name;
        const char* picture;
    } cases[] = {{"without a picture", ""}, {"with a picture", "C:\\BILDER\\SAHNE.JPG"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        setFieldText(reinterpret_cast<char(&)[kPicturePathSize]>(*t.db.currentPicturePath.data()),
                     c.picture);
        t.add("Sahnetorte", 3, "112500 g süße Sahne schlagen.");
        t.db.currentPicturePath.fill(0);
        t.add("Zwieback", 1, "Rösten.");  // a record behind the one flipped
        loadIndex(t.db);
        ASSERT_EQ(t.keyAt(0), "Sahnetorte");
        const ReadBack whole = readBack(t, 0);
        ASSERT_FALSE(whole.damaged);

        const std::string dataPath = t.folder.file("TOPFLAND.DAT");
        const std::vector<unsigned char> original = readWholeFile(dataPath);
        const auto start = static_cast<std::size_t>(t.db.indexBlock[0].dataOffset);
        const auto end = static_cast<std::size_t>(t.db.indexBlock[1].dataOffset);
        ASSERT_LT(start, end);
        const std::size_t markStart = end - kChecksumSize;
        for (std::size_t at = start; at < end; ++at) {
            SCOPED_TRACE("byte " + std::to_string(at));
            std::vector<unsigned char> flipped = original;
            flipped[at] ^= 0xFF;
            writeWholeFile(dataPath, flipped);
            const ReadBack read = readBack(t, 0);
            if (at >= markStart && at < markStart + 4) {
                EXPECT_EQ(read, whole);  // no mark: read unchecked, and unchanged
                EXPECT_TRUE(t.fake.ui.messages.empty());
            } else {
                EXPECT_TRUE(read.damaged);
                ASSERT_EQ(t.fake.ui.messages.size(), 1u);
                EXPECT_NE(t.fake.ui.messages[0].text.find("ist beschädigt"), std::string::npos);
            }
            EXPECT_FALSE(readBack(t, 1).damaged);
        }
        // The test of the database finds a flipped byte too.
        std::vector<unsigned char> flipped = original;
        flipped[start + 10] ^= 0x01;
        writeWholeFile(dataPath, flipped);
        t.fake.ui.messages.clear();
        testDatabase(t.db);
        ASSERT_FALSE(t.fake.ui.messages.empty());
        EXPECT_EQ(t.fake.ui.messages[0].text, "Probleme mit Rezept: Sahnetorte");
    }
}

// Records of a data file written before checksums: the last one ends the file, the others
// are followed by the next one's length. Both read as before, next to a checked record.
TEST(RecordChecksum, RecordsWrittenBeforeChecksumsReadAsBefore) {
    TestDatabase t;
    for (const char* title : {"Alt A", "Alt B", "Neu"})
        t.add(title, 1, std::string("Zubereitung ") + title);
    loadIndex(t.db);
    std::vector<unsigned char> data = readWholeFile(t.folder.file("TOPFLAND.DAT"));
    // Take the checksums of the first two records away, as an older program wrote them.
    const std::int32_t second = t.db.indexBlock[1].dataOffset;
    const std::int32_t third = t.db.indexBlock[2].dataOffset;
    data.erase(data.begin() + third - 8, data.begin() + third);
    data.erase(data.begin() + second - 8, data.begin() + second);
    writeWholeFile(t.folder.file("TOPFLAND.DAT"), data);
    t.db.indexBlock[1].dataOffset = second - 8;
    t.db.indexBlock[2].dataOffset = third - 16;
    ASSERT_TRUE(writeIndex(t.db));

    for (std::int32_t p = 0; p < 3; ++p) {
        const ReadBack read = readBack(t, p);
        EXPECT_FALSE(read.damaged) << p;
        EXPECT_EQ(read.text, "Zubereitung " + read.title);
    }
    t.fake.ui.messages.clear();
    testDatabase(t.db);
    EXPECT_EQ(t.fake.ui.messages.size(), 1u);  // "Test beendet !"
    // A reorganisation gives every record its checksum.
    ASSERT_TRUE(reorganizeDatabase(t.db, t.tables).replaced);
    EXPECT_EQ(readWholeFile(t.folder.file("TOPFLAND.DAT")).size(), data.size() + 16);
}

}  // namespace
}  // namespace topfland
