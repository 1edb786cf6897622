#include "core/settings/settings_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace topfland {
namespace {

// A settings file in memory that remembers the order of the writes.
class MemoryProfile : public Profile {
  public:
    std::optional<std::string> read(const char* section, const char* key,
                                    std::size_t capacity) override {
        const auto found = entries.find({section, key});
        if (found == entries.end())
            return std::nullopt;
        return found->second.substr(0, capacity - 1);
    }
    void write(const char* section, const char* key, const std::string& value) override {
        entries[{section, key}] = value;
        written.push_back(std::string(section) + "/" + key + "=" + value);
    }
    void set(const char* section, const char* key, std::string value) {
        entries[{section, key}] = std::move(value);
    }

    std::map<std::pair<std::string, std::string>, std::string> entries;
    std::vector<std::string> written;
};

TEST(SettingsFile, FirstStartUsesDefaultsAndClosingWritesEveryKeyInOrder) {
    MemoryProfile profile;
    Settings settings;
    settings.dialogFontSize = 0;
    readEarlySettings(profile, settings);
    readSettings(profile, settings);
    const WindowPlacement placement = readWindowPlacement(profile);
    writeSettings(profile, settings, placement, readSelectedCookbook(profile));

    const std::vector<std::string> expected = {
        "WINDOWS/MAINX=0",
        "WINDOWS/MAINY=0",
        "WINDOWS/MAINDX=0",
        "WINDOWS/MAINDY=0",
        "WINDOWS/DLGSIZE=8",
        "AGENT/NR=0",
        "PRINT/A5=0",
        "UMLAUTKONVERTER/AKTIV=0",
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

TEST(SettingsFile, StoredValuesComeBackAfterARoundTrip) {
    MemoryProfile profile;
    Settings settings;
    settings.dialogFontSize = 12;
    settings.agentNumber = 3;
    settings.searchFlags = 13;
    settings.pictureFolder = "C:\\Bilder\\Kuchen";
    settings.minRowsForCompare = 5;
    settings.duplicateLimit = 2.5f;
    settings.rezkonvPath = "D:\\RK\\RK.EXE";
    writeSettings(profile, settings, {10, 20, 700, 500}, 42);

    Settings back;
    readEarlySettings(profile, back);
    readSettings(profile, back);
    EXPECT_EQ(back.dialogFontSize, 12);
    EXPECT_EQ(back.agentNumber, 3);
    EXPECT_EQ(back.searchFlags, 13);
    EXPECT_EQ(back.pictureFolder, "C:\\Bilder\\Kuchen");
    EXPECT_EQ(back.minRowsForCompare, 5);
    EXPECT_FLOAT_EQ(back.duplicateLimit, 2.5f);
    EXPECT_EQ(back.rezkonvPath, "D:\\RK\\RK.EXE");
    EXPECT_EQ(readSelectedCookbook(profile), 42);
    const WindowPlacement placement = readWindowPlacement(profile);
    EXPECT_EQ(placement.x, 10);
    EXPECT_EQ(placement.y, 20);
    EXPECT_EQ(placement.width, 700);
    EXPECT_EQ(placement.height, 500);
}

TEST(SettingsFile, RulesForStoredValuesOutOfRange) {
    struct Case {
        const char* section;
        const char* key;
        const char* stored;
        int expected;
    } cases[] = {
        {"WINDOWS", "MAINX", "1001", 0},  // beyond 1000: back on the screen
        {"WINDOWS", "MAINX", "1000", 1000},
        {"WINDOWS", "MAINY", "5000", 0},
        {"WINDOWS", "MAINX", "-20", -20},
        {"AGENT", "NR", "9", 4},
        {"AGENT", "NR", "-1", 0},
        {"DATA", "BUCH", "99", 99},
        {"DATA", "BUCH", "100", 0},  // no such cookbook
        {"DATA", "BUCH", "-3", 0},
        {"WINDOWS", "DLGSIZE", "abc", 8},  // not a number: the default
        {"WINDOWS", "DLGSIZE", "10pt", 10},
        {"WINDOWS", "DLGSIZE", "", 8},
        {"WINDOWS", "DLGSIZE", "20", 20},  // used unchanged; only the dialog limits it
    };
    for (const Case& c : cases) {
        MemoryProfile profile;
        profile.set(c.section, c.key, c.stored);
        Settings settings;
        readEarlySettings(profile, settings);
        readSettings(profile, settings);
        const WindowPlacement placement = readWindowPlacement(profile);
        const std::string key = std::string(c.section) + "/" + c.key;
        const int got = key == "WINDOWS/MAINX"   ? placement.x
                        : key == "WINDOWS/MAINY" ? placement.y
                        : key == "AGENT/NR"      ? settings.agentNumber
                        : key == "DATA/BUCH"     ? readSelectedCookbook(profile)
                                                 : settings.dialogFontSize;
        EXPECT_EQ(got, c.expected) << key << "=" << c.stored;
    }
}

TEST(SettingsFile, TextsAreCutToTheirBuffers) {
    MemoryProfile profile;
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
    settings.duplicateLimit = 10.0f;
    writeSettings(profile, settings, {}, 0);
    EXPECT_EQ(profile.read("IMPORT", "VERGLEICHSFAKTUR", 32), "10.000");
}

}  // namespace
}  // namespace topfland
