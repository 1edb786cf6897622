/*
 * Checks how recipe titles become sort keys and how the index built on them is searched, changed
 * and stored. A title is first turned into a key of at most 67 characters, with umlauts spelt out,
 * and entries are ordered by key without regard to case. The index tests each build their own
 * TestDatabase, add titles through it, and then look at the entries in memory, at the bytes of
 * TOPFLAND.IDX, or at both. Positions count from 0 and lastEntry is the last one in use, so an
 * empty index has -1. Turbo mode parts memory from file until writeIndex is called.
 */
#include "core/db/title_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::readWholeFile;
using testing::TestDatabase;

std::string keyOf(const char* title) {
    // 67 characters and the closing NUL; the return reads up to that NUL, so formTitleKey must
    // always write one.
    char key[68];
    formTitleKey(title, key);
    return key;
}

// A capital umlaut gives a lower-case pair, "Ä" becoming "ae". The order is not disturbed, since
// keys are compared without regard to case.
TEST(TitleKey, SpellsOutUmlautsAndSharpS) {
    struct Case {
        const char* title;
        const char* key;
    } cases[] = {
        {"Äpfel", "aepfel"},
        {"Käse-Spätzle", "Kaese-Spaetzle"},
        {"Öl und übrige Süße", "oel und uebrige Suesse"},
        {"Überbacken", "ueberbacken"},
        {"Straße", "Strasse"},
        {"Crème brûlée", "Crème brûlée"},  // other accents stay as they are
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyOf(c.title), c.key) << c.title;
}

TEST(TitleKey, LongTitleWithUmlautsIsCutTo67) {
    // Each ä is a single byte here, so the title has 67 bytes but would need 40 * 2 + 27 = 107 as
    // a key.
    const std::string title = std::string(40, '\xE4') + std::string(27, 'x');  // 40 × ä
    const std::string key = keyOf(title.c_str());
    EXPECT_EQ(key.size(), 67u);
    // 33 whole pairs fill 66 places and the 34th ä leaves just its "a": the cut may fall inside a
    // pair, and no x is reached.
    EXPECT_EQ(key, [] {
        std::string k;
        for (int i = 0; i < 33; ++i)
            k += "ae";
        return k + "a";
    }());
}

// The index's own comparison of two key fields orders them as compareNoCase orders their
// texts: prefixes, case, bytes above 127, and a full field without its NUL.
TEST(TitleKey, FieldsCompareAsTheirTexts) {
    // With its NUL this text fills the 68 bytes exactly; the last key, one z longer, fills them
    // with letters and leaves no NUL.
    const std::string full(67, 'z');
    const std::string keys[] = {"",
                                "a",
                                "A",
                                "ab",
                                "aB",
                                "abc",
                                "Abd",
                                "b",
                                "[",
                                "_",
                                "\xE9"
                                "clair",
                                "\xC9"
                                "CLAIR",
                                "Zwiebel 12",
                                full,
                                full + "z"};
    // Each pair is compared in both orders, so an answer that does not reverse when the fields are
    // swapped shows up too.
    for (const std::string& a : keys) {
        for (const std::string& b : keys) {
            char fieldA[68];
            char fieldB[68];
            std::memset(fieldA, 'x', sizeof fieldA);  // what lies behind the NUL counts not
            std::memset(fieldB, 'y', sizeof fieldB);
            // The + 1 takes the NUL along where it fits: "ab" copies 3 bytes, while the 68 letters
            // are held to 68 and go without it.
            std::memcpy(fieldA, a.data(), std::min(a.size() + 1, sizeof fieldA));
            std::memcpy(fieldB, b.data(), std::min(b.size() + 1, sizeof fieldB));
            const int expected = compareNoCase(fieldText(fieldA), fieldText(fieldB));
            const int got = compareTitleKeys(fieldA, fieldB);
            // Just the signs have to agree; the two functions may return different magnitudes.
            EXPECT_EQ(got < 0, expected < 0) << a << " / " << b;
            EXPECT_EQ(got == 0, expected == 0) << a << " / " << b;
        }
    }
}

TEST(TitleIndex, NewDatabaseIsJustMinusOne) {
    TestDatabase t;
    // The file begins with lastEntry as four bytes, lowest first, so -1 is four times FF, and no
    // entries follow.
    EXPECT_EQ(readWholeFile(t.folder.file("TOPFLAND.IDX")),
              (std::vector<unsigned char>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(t.db.lastEntry, -1);
}

TEST(TitleIndex, InsertionPositions) {
    struct Case {
        std::vector<std::string> existing;
        std::string title;
        std::int32_t position;
    } cases[] = {
        {{"b", "d"}, "a", 0},     {{"b", "d"}, "c", 1}, {{"b", "d"}, "e", 2},
        {{"Suppe"}, "Suppe", 1},   // an equal title goes after the only one
        {{"Aepfel"}, "Äpfel", 1},  // Äpfel has the key of Aepfel
        {{"apfel"}, "APFEL", 1},   // case does not count
        {{"b"}, "a", 0},          {{}, "erstes", 0},
    };
    for (const Case& c : cases) {
        TestDatabase t;
        for (const std::string& title : c.existing)
            t.add(title);
        EXPECT_EQ(t.add(c.title), c.position) << c.title;
    }
}

TEST(TitleIndex, ManyInsertionsStaySortedAndAreFound) {
    TestDatabase t;
    std::vector<std::string> titles;
    // A fixed seed gives the same titles on each run; the unsigned product wraps around by
    // definition. Numbers below 1000 may repeat, so equal keys are allowed for below.
    unsigned seed = 7;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1103515245u + 12345u;
        titles.push_back("Rezept " + std::to_string(seed % 1000) + (i % 3 ? " mit Käse" : ""));
        t.add(titles.back());
    }
    ASSERT_EQ(t.db.lastEntry, 299);
    for (std::int32_t p = 0; p < t.db.lastEntry; ++p) {
        EXPECT_LE(compareNoCase(t.keyAt(p), t.keyAt(p + 1)), 0) << p;
    }
    // The found key is compared rather than the position, because with equal titles any one of
    // their entries is a right answer.
    for (const std::string& title : titles) {
        RecipeHeader header{};
        std::strcpy(header.title, title.c_str());
        std::int32_t position = -1;
        ASSERT_TRUE(findTitle(t.db, header, position)) << title;
        EXPECT_EQ(t.keyAt(position), keyOf(title.c_str()));
    }
}

TEST(TitleIndex, FindTitleAnswersFalseForMissingTitles) {
    TestDatabase t;
    RecipeHeader header{};
    std::strcpy(header.title, "b");
    // An arbitrary value that must survive: a failed search leaves the caller's position alone.
    std::int32_t position = 42;
    EXPECT_FALSE(findTitle(t.db, header, position));  // empty index
    for (const char* title : {"b", "d", "f", "h"})
        t.add(title);
    // One title before the first entry, one in each gap and one after the last, so the search runs
    // out at each possible place.
    for (const char* missing : {"a", "c", "e", "g", "i"}) {
        std::strcpy(header.title, missing);
        EXPECT_FALSE(findTitle(t.db, header, position)) << missing;
    }
    EXPECT_EQ(position, 42);
}

TEST(TitleIndex, LongUmlautTitleIsFoundByItsOwnTitle) {
    TestDatabase t;
    // 17 + 50 = 67 bytes, a full title. Its key begins with the 18 letters of "Gruene Bohnen mit "
    // and has room for 24 "oe" and a single "o". The search has to shorten its key in the same way
    // as the insertion, or the entry is missed.
    const std::string title = "Grüne Bohnen mit " + std::string(50, '\xF6');  // 50 × ö
    t.add("aaa");
    t.add(title.substr(0, 67));
    t.add("zzz");
    RecipeHeader header{};
    std::memcpy(header.title, title.data(), 67);
    std::int32_t position = -1;
    ASSERT_TRUE(findTitle(t.db, header, position));
    EXPECT_EQ(position, 1);
}

TEST(TitleIndex, FindMarkedStepsOverUnmarkedAndStopsAtTheEnds) {
    TestDatabase t;
    for (const char* title : {"a", "b", "c", "d"})
        t.add(title);
    // The complement is computed as int, hence the cast back to the 16 bits of the flags.
    t.db.indexBlock[1].flags &= static_cast<std::uint16_t>(~marked);
    t.db.indexBlock[2].flags &= static_cast<std::uint16_t>(~marked);
    // The search may read the index from the file again, so the cleared marks have to be there
    // before it starts.
    ASSERT_TRUE(writeIndex(t.db));

    // The search begins beside the given position, not on it: -1 lets entry 0 be found, and 0
    // leads on to 3.
    std::int32_t position = -1;
    ASSERT_TRUE(findMarked(t.db, position, Direction::forwards));
    EXPECT_EQ(position, 0);
    ASSERT_TRUE(findMarked(t.db, position, Direction::forwards));
    EXPECT_EQ(position, 3);
    EXPECT_FALSE(findMarked(t.db, position, Direction::forwards));
    EXPECT_EQ(position, 3);
    ASSERT_TRUE(findMarked(t.db, position, Direction::backwards));
    EXPECT_EQ(position, 0);
    EXPECT_FALSE(findMarked(t.db, position, Direction::backwards));
    EXPECT_EQ(position, 0);
}

// The position moves to the entry before the deleted one, but not below 0: deleting 2 of three
// gives 1, deleting 0 stays at 0, where "b" has moved up.
TEST(TitleIndex, DeleteEntryMovesThePositionBack) {
    struct Case {
        int entries;
        std::int32_t deleted;
        std::int32_t positionAfter;
        std::string keyThere;  // the key at positionAfter, if any is left
    } cases[] = {
        {1, 0, 0, ""},
        {3, 0, 0, "b"},
        {3, 2, 1, "b"},
        {3, 1, 0, "a"},
    };
    for (const Case& c : cases) {
        TestDatabase t;
        for (int i = 0; i < c.entries; ++i)
            t.add(std::string(1, static_cast<char>('a' + i)));
        t.db.markedCount = c.entries;
        std::int32_t position = c.deleted;
        EXPECT_TRUE(deleteEntry(t.db, position));
        EXPECT_EQ(position, c.positionAfter);
        // Before the deletion lastEntry is entries - 1. With a single entry it drops to -1, whose
        // lowest byte in the file is FF.
        EXPECT_EQ(t.db.lastEntry, c.entries - 2);
        EXPECT_EQ(t.db.markedCount, c.entries - 1) << "a marked entry lowers the count";
        if (!c.keyThere.empty()) {
            EXPECT_EQ(t.keyAt(position), c.keyThere);
        }
        EXPECT_EQ(readWholeFile(t.folder.file("TOPFLAND.IDX"))[0],
                  static_cast<unsigned char>(c.entries - 2));
    }
}

TEST(TitleIndex, TurboModeLeavesTheFileAlone) {
    TestDatabase t;
    t.add("a");
    const auto before = readWholeFile(t.folder.file("TOPFLAND.IDX"));
    t.db.turboMode = true;
    t.add("b");
    t.add("c");
    EXPECT_EQ(readWholeFile(t.folder.file("TOPFLAND.IDX")), before);
    EXPECT_EQ(t.db.lastEntry, 2);
    t.db.turboMode = false;
    ASSERT_TRUE(writeIndex(t.db));
    // The four bytes of lastEntry and 76 for each of the three entries, 232 in all.
    EXPECT_EQ(readWholeFile(t.folder.file("TOPFLAND.IDX")).size(), 4u + 3 * 76);
}

TEST(TitleIndex, CountBeyondTheFileIsReportedAndRepaired) {
    TestDatabase t;
    t.add("a");
    t.add("b");
    auto bytes = readWholeFile(t.folder.file("TOPFLAND.IDX"));
    // The bytes make 0x7FFFFFFF, lowest first, while just two entries follow them.
    bytes[0] = 0xFF;
    bytes[1] = 0xFF;
    bytes[2] = 0xFF;
    bytes[3] = 0x7F;  // claims two billion entries
    testing::writeWholeFile(t.folder.file("TOPFLAND.IDX"), bytes);

    std::int32_t position = -1;
    // The search itself notices the damage: it still finds an entry, sets lastEntry back to 1 and
    // shows one message naming the file.
    EXPECT_TRUE(findMarked(t.db, position, Direction::forwards));
    EXPECT_EQ(t.db.lastEntry, 1);
    ASSERT_EQ(t.fake.ui.messages.size(), 1u);
    EXPECT_NE(t.fake.ui.messages[0].text.find("TOPFLAND.IDX"), std::string::npos);
}

}  // namespace
}  // namespace topfland
