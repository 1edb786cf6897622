/*
 * Settings are written to and read from a profile held in memory, so the tests can compare the
 * stored values and also the exact order in which keys are touched. Most tests put values in, read
 * them back through readLikeStartUp and write the result to a second, empty profile. The key order
 * is checked against the literal lists here and against kReadOrder and kSettingKeys, so a new or
 * moved key needs changes in both places.
 */
#include "core/settings/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/settings_table.h"

namespace topfland {
namespace {

// A settings file in memory that remembers the order of the reads and the writes.
class MemoryProfile : public Profile {
  public:
    // capacity counts the ending zero, as a C buffer does: 128 returns at most 127 characters. It
    // must be at least 1, because with 0 the subtraction wraps around and nothing is cut.
    std::optional<std::string> read(const char* section, const char* key,
                                    std::size_t capacity) override {
        // Logged before the lookup, so that a key missing from the profile still counts as read;
        // the order test runs on an empty profile and depends on this.
        reads.push_back(std::string(section) + "/" + key);
        const auto found = entries.find({section, key});
        if (found == entries.end())
            return std::nullopt;
        return found->second.substr(0, capacity - 1);
    }
    // The map keeps only the last value of a key, but the log grows with each call, so a key
    // written twice shows up in written.
    void write(const char* section, const char* key, const std::string& value) override {
        entries[{section, key}] = value;
        written.push_back(std::string(section) + "/" + key + "=" + value);
    }
    // Plants a stored value without logging it, which keeps written free of the test's own
    // preparation.
    void set(const char* section, const char* key, std::string value) {
        entries[{section, key}] = std::move(value);
    }

    // Keyed by section and key together, since names such as PFAD and IMPORT occur in more than
    // one role. The comparison is exact, upper and lower case included.
    std::map<std::pair<std::string, std::string>, std::string> entries;
    std::vector<std::string> reads;
    // Holds "SECTION/KEY=value" in call order, while reads holds only "SECTION/KEY".
    std::vector<std::string> written;
};

// Reads every key the way the program's start-up does, step by step.
struct ReadBack {
    Settings settings;
    WindowPlacement placement;
    std::int16_t cookbook = 0;
};

// The order of the four calls is itself under test: the reads they log are compared with
// kReadOrder. The two settings calls fill the same Settings object, each with its own part of the
// keys, so both are needed for a complete result.
ReadBack readLikeStartUp(Profile& profile) {
    ReadBack back;
    readEarlySettings(profile, back.settings);
    back.placement = readWindowPlacement(profile);
    readSettings(profile, back.settings);
    back.cookbook = readSelectedCookbook(profile);
    return back;
}

TEST(SettingsFile, FirstStartUsesDefaultsAndClosingWritesEveryKeyInOrder) {
    MemoryProfile profile;
    Settings settings;
    // Zeroed so that the 8 expected for DLGSIZE has to come from the reading and not from a value
    // the member already had.
    settings.dialogFontSize = 0;
    readEarlySettings(profile, settings);
    readSettings(profile, settings);
    const WindowPlacement placement = readWindowPlacement(profile);
    // The cookbook is read while the arguments are evaluated, before anything is written, so it
    // still sees an empty profile and yields 0.
    writeSettings(profile, settings, placement, readSelectedCookbook(profile));

    const std::vector<std::string> expected = {
        "WINDOWS/MAINX=0",
        "WINDOWS/MAINY=0",
        "WINDOWS/MAINDX=0",
        "WINDOWS/MAINDY=0",
        "WINDOWS/DLGSIZE=8",
        "AGENT/NR=0",
        "PRINT/A5=0",
        "UMLAUTKONVERTER/AKTIV=1",
        "BILD/PREVIEW=0",
        "BILD/PFAD=",
        "BILD/PRINT=0",
        "DATA/PFAD=",
        "SEARCH/FLAGS=1",
        "IMPORT/DUPLI=0",
        "IMPORT/NOFINGERPRINT=0",
        "SHOW/TREE=0",
        "IMPORT/DBIMPORT=0",
        "IMPORT/DBZUBEREITUNG=0",
        "IMPORT/NZUTATEN=2",
        "IMPORT/VERGLEICHSFAKTUR=1.000",
        "REZKONV/HIDE=0",
        "REZKONV/IMPORT=0",
        "REZKONV/PATH=C:\\REZKONV\\REZKONV.EXE",
        "REZKONV/OPT=/fr /Zww /w-",
        "REZKONV/OPT2=/fm /Zww /w-",
        "DATA/BUCH=0",
    };
    EXPECT_EQ(profile.written, expected);
}

TEST(SettingsFile, EveryKeyComesBackAfterARoundTrip) {
    // Every key gets a value of its own, none of them its default, so that two keys sharing
    // a member or a key written under another's name shows.
    Settings settings;
    settings.dialogFontSize = 12;
    // The values must also pass the corrections made on reading, or the round trip would change
    // them: the agent number stays within 4, the window's edges within 1000 and the cookbook below
    // 100.
    settings.agentNumber = 3;
    settings.printA5 = 21;
    settings.converterActive = 22;
    settings.showPictures = 23;
    settings.pictureFolder = "C:\\Bilder\\Kuchen";
    settings.printPictures = 24;
    settings.exchangeFolder = "D:\\Rezepte";
    settings.searchFlags = 13;
    settings.ignoreSameTitles = 25;
    settings.skipFingerprint = 26;
    settings.showTreeAtStart = 27;
    settings.compareOnImport = 28;
    settings.compareWithText = 29;
    settings.minRowsForCompare = 5;
    // 2.5 is exact in binary, so the three decimals in the file lose nothing and the same value
    // comes back.
    settings.duplicateLimit = 2.5f;
    settings.rezkonvHidden = 30;
    settings.rezkonvForImport = 31;
    settings.rezkonvPath = "D:\\RK\\RK.EXE";
    settings.rezkonvExportOptions = "/fr /x";
    settings.rezkonvImportOptions = "/fm /y";
    MemoryProfile profile;
    // The braces hold x, y, width and height in this order, as the four MAIN keys below show; 42
    // is the selected cookbook.
    writeSettings(profile, settings, {10, 20, 700, 500}, 42);
    const std::vector<std::string> expected = {
        "WINDOWS/MAINX=10",
        "WINDOWS/MAINY=20",
        "WINDOWS/MAINDX=700",
        "WINDOWS/MAINDY=500",
        "WINDOWS/DLGSIZE=12",
        "AGENT/NR=3",
        "PRINT/A5=21",
        "UMLAUTKONVERTER/AKTIV=22",
        "BILD/PREVIEW=23",
        "BILD/PFAD=C:\\Bilder\\Kuchen",
        "BILD/PRINT=24",
        "DATA/PFAD=D:\\Rezepte",
        "SEARCH/FLAGS=13",
        "IMPORT/DUPLI=25",
        "IMPORT/NOFINGERPRINT=26",
        "SHOW/TREE=27",
        "IMPORT/DBIMPORT=28",
        "IMPORT/DBZUBEREITUNG=29",
        "IMPORT/NZUTATEN=5",
        "IMPORT/VERGLEICHSFAKTUR=2.500",
        "REZKONV/HIDE=30",
        "REZKONV/IMPORT=31",
        "REZKONV/PATH=D:\\RK\\RK.EXE",
        "REZKONV/OPT=/fr /x",
        "REZKONV/OPT2=/fm /y",
        "DATA/BUCH=42",
    };
    EXPECT_EQ(profile.written, expected);

    // These checks cover the members one by one only in part. The second write further down covers
    // the remaining ones by comparing the whole file.
    const ReadBack back = readLikeStartUp(profile);
    EXPECT_EQ(back.settings.dialogFontSize, 12);
    EXPECT_EQ(back.settings.agentNumber, 3);
    EXPECT_EQ(back.settings.searchFlags, 13);
    EXPECT_EQ(back.settings.pictureFolder, "C:\\Bilder\\Kuchen");
    EXPECT_EQ(back.settings.minRowsForCompare, 5);
    EXPECT_FLOAT_EQ(back.settings.duplicateLimit, 2.5f);
    EXPECT_EQ(back.settings.rezkonvPath, "D:\\RK\\RK.EXE");
    EXPECT_EQ(back.cookbook, 42);
    EXPECT_EQ(back.placement.x, 10);
    EXPECT_EQ(back.placement.y, 20);
    EXPECT_EQ(back.placement.width, 700);
    EXPECT_EQ(back.placement.height, 500);
    // The rest: what was read back writes the same file again.
    MemoryProfile again;
    // Goes to a fresh profile because the log of the first one already holds the first write.
    writeSettings(again, back.settings, back.placement, back.cookbook);
    EXPECT_EQ(again.written, expected);
}

TEST(SettingsFile, StartUpReadsEveryKeyOnceTheEarlyOnesFirst) {
    MemoryProfile profile;
    readLikeStartUp(profile);
    EXPECT_EQ(profile.reads,
              std::vector<std::string>(std::begin(kReadOrder), std::end(kReadOrder)));
    // The order itself: the keys needed before the main window exists first, then every
    // other key of the table, none twice.
    std::vector<std::string> early, every;
    for (const SettingKey& row : kSettingKeys) {
        every.push_back(std::string(row.section) + "/" + row.key);
        // Collected in table order, which is also the order the early reads must have.
        if (row.readAt == ReadAt::start)
            early.push_back(every.back());
    }
    // Guards the iterator arithmetic below, which would run past the end if fewer keys had been
    // read than the table marks as early.
    ASSERT_GE(profile.reads.size(), early.size());
    EXPECT_EQ(
        std::vector<std::string>(profile.reads.begin(),
                                 profile.reads.begin() + static_cast<std::ptrdiff_t>(early.size())),
        early);
    // A sorted copy is compared with the sorted table, so a missing, an additional and a doubly
    // read key all show as a difference.
    std::vector<std::string> read = profile.reads;
    std::sort(read.begin(), read.end());
    std::sort(every.begin(), every.end());
    EXPECT_EQ(read, every);
}

// Two rows with large numbers depend on when the cut to 16 bits happens. 65541 is 65536 + 5: cut
// first, it would pass as cookbook 5, but checked first it is refused and becomes 0. 65538 is
// 65536 + 2 and is simply cut, leaving 2.
TEST(SettingsFile, RulesForStoredValuesOutOfRange) {
    // A stored value, read at start-up, and what closing writes back for it.
    struct Case {
        const char* section;
        const char* key;
        // Text that is no number has two outcomes: the whole-number keys tried here fall back to
        // their default, whereas VERGLEICHSFAKTUR becomes 0.000 although its default is 1.000.
        // "10pt" counts by its leading digits.
        const char* stored;
        const char* writtenBack;
    } cases[] = {
        {"WINDOWS", "MAINX", "1001", "0"},  // beyond 1000: back on the screen
        {"WINDOWS", "MAINX", "1000", "1000"},
        {"WINDOWS", "MAINY", "5000", "0"},
        {"WINDOWS", "MAINY", "1001", "0"},
        {"WINDOWS", "MAINX", "-20", "-20"},
        {"WINDOWS", "MAINDX", "5000", "5000"},  // only the edges are corrected
        {"AGENT", "NR", "9", "4"},
        {"AGENT", "NR", "5", "4"},
        {"AGENT", "NR", "4", "4"},
        {"AGENT", "NR", "-1", "0"},
        {"DATA", "BUCH", "99", "99"},
        {"DATA", "BUCH", "100", "0"},  // no such cookbook
        {"DATA", "BUCH", "-3", "0"},
        {"DATA", "BUCH", "65541", "0"},        // checked before it is cut to 16 bits
        {"IMPORT", "NZUTATEN", "65538", "2"},  // a 16-bit setting keeps the low 16 bits
        {"IMPORT", "NZUTATEN", "-7", "-7"},
        {"IMPORT", "NZUTATEN", "x", "2"},
        {"WINDOWS", "DLGSIZE", "abc", "8"},  // not a number: the default
        {"WINDOWS", "DLGSIZE", "10pt", "10"},
        {"WINDOWS", "DLGSIZE", "", "8"},
        {"WINDOWS", "DLGSIZE", "20", "20"},  // used unchanged; only the dialog limits it
        {"WINDOWS", "DLGSIZE", "5", "5"},
        {"SEARCH", "FLAGS", "-1", "-1"},
        {"IMPORT", "VERGLEICHSFAKTUR", "0.12345", "0.123"},
        {"IMPORT", "VERGLEICHSFAKTUR", "15.5", "15.500"},  // used unchanged, as DLGSIZE
        {"IMPORT", "VERGLEICHSFAKTUR", "abc", "0.000"},
    };
    for (const Case& c : cases) {
        MemoryProfile profile;
        profile.set(c.section, c.key, c.stored);
        const ReadBack back = readLikeStartUp(profile);
        // A second profile makes sure the value compared was written by writeSettings and is not
        // the one planted by set.
        MemoryProfile written;
        writeSettings(written, back.settings, back.placement, back.cookbook);
        // 300 is longer than any value in the table, so nothing is cut. A key that was not written
        // gives an empty optional, which fails the comparison without ending the loop.
        EXPECT_EQ(written.read(c.section, c.key, 300), c.writtenBack)
            << c.section << "/" << c.key << "=" << c.stored;
    }
}

TEST(SettingsFile, TextsAreCutToTheirBuffers) {
    MemoryProfile profile;
    // 300 characters exceed both limits. The lengths expected below are one less than 128 and 256,
    // because one place is kept for the ending zero.
    profile.set("REZKONV", "PATH", std::string(300, 'p'));
    profile.set("BILD", "PFAD", std::string(300, 'b'));
    Settings settings;
    readSettings(profile, settings);
    EXPECT_EQ(settings.rezkonvPath.size(), 127u);
    EXPECT_EQ(settings.pictureFolder.size(), 255u);
}

TEST(SettingsFile, MatchThresholdIsWrittenWithThreeDecimals) {
    MemoryProfile profile;
    Settings settings;
    // A whole number shows that the decimals are padded with zeros and not dropped, unlike the
    // form the setup dialog's formatDuplicateLimit gives, where 10 stays "10".
    settings.duplicateLimit = 10.0f;
    writeSettings(profile, settings, {}, 0);
    EXPECT_EQ(profile.read("IMPORT", "VERGLEICHSFAKTUR", 32), "10.000");
}

}  // namespace
}  // namespace topfland
