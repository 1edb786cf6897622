#include "core/settings/settings_file.h"

#include <cstdio>
#include <cstdlib>

#include "core/db/name_tables.h"

namespace topfland {
namespace {

constexpr int kOffScreen = 1000;
constexpr int kLastAgent = 4;

std::string readText(Profile& profile, const char* section, const char* key, std::size_t capacity,
                     const std::string& fallback) {
    return profile.read(section, key, capacity).value_or(fallback);
}

void writeInt(Profile& profile, const char* section, const char* key, int value) {
    profile.write(section, key, std::to_string(value));
}

}  // namespace

int readProfileInt(Profile& profile, const char* section, const char* key, int fallback) {
    const auto text = profile.read(section, key, 32);
    if (!text)
        return fallback;
    const char* begin = text->c_str();
    char* end = nullptr;
    const long value = std::strtol(begin, &end, 10);
    return end == begin ? fallback : static_cast<int>(value);
}

void readEarlySettings(Profile& profile, Settings& settings) {
    settings.dialogFontSize = readProfileInt(profile, "WINDOWS", "DLGSIZE", 8);
    settings.searchFlags = readProfileInt(profile, "SEARCH", "FLAGS", 1);
}

WindowPlacement readWindowPlacement(Profile& profile) {
    WindowPlacement placement;
    placement.x = readProfileInt(profile, "WINDOWS", "MAINX", 0);
    placement.y = readProfileInt(profile, "WINDOWS", "MAINY", 0);
    placement.width = readProfileInt(profile, "WINDOWS", "MAINDX", 0);
    placement.height = readProfileInt(profile, "WINDOWS", "MAINDY", 0);
    if (placement.x > kOffScreen)
        placement.x = 0;
    if (placement.y > kOffScreen)
        placement.y = 0;
    return placement;
}

void readSettings(Profile& profile, Settings& settings) {
    const int agent = readProfileInt(profile, "AGENT", "NR", 0);
    settings.agentNumber = agent > kLastAgent ? kLastAgent : (agent < 0 ? 0 : agent);
    settings.converterActive = readProfileInt(profile, "UMLAUTKONVERTER", "AKTIV", 0);
    settings.printA5 = readProfileInt(profile, "PRINT", "A5", 0);
    settings.showPictures = readProfileInt(profile, "BILD", "PREVIEW", 0);
    settings.printPictures = readProfileInt(profile, "BILD", "PRINT", 0);
    settings.pictureFolder = readText(profile, "BILD", "PFAD", 256, "");
    settings.exchangeFolder = readText(profile, "DATA", "PFAD", 256, "");
    settings.ignoreSameTitles = readProfileInt(profile, "IMPORT", "DUPLI", 0);
    settings.skipFingerprint = readProfileInt(profile, "IMPORT", "NOFINGERPRINT", 0);
    settings.showTreeAtStart = readProfileInt(profile, "SHOW", "TREE", 0);
    settings.compareOnImport = readProfileInt(profile, "IMPORT", "DBIMPORT", 0);
    settings.compareWithText = readProfileInt(profile, "IMPORT", "DBZUBEREITUNG", 0);
    settings.minRowsForCompare =
        static_cast<std::int16_t>(readProfileInt(profile, "IMPORT", "NZUTATEN", 2));
    settings.duplicateLimit =
        std::strtof(readText(profile, "IMPORT", "VERGLEICHSFAKTUR", 32, "1").c_str(), nullptr);
    settings.rezkonvHidden = readProfileInt(profile, "REZKONV", "HIDE", 0);
    settings.rezkonvForImport = readProfileInt(profile, "REZKONV", "IMPORT", 0);
    settings.rezkonvPath = readText(profile, "REZKONV", "PATH", 128, "C:\\REZKONV\\REZKONV.EXE");
    settings.rezkonvExportOptions = readText(profile, "REZKONV", "OPT", 128, "/fr /Zww /w-");
    settings.rezkonvImportOptions = readText(profile, "REZKONV", "OPT2", 128, "/fm /Zww /w-");
}

std::int16_t readSelectedCookbook(Profile& profile) {
    // Every list and table is indexed by this number; a damaged file must not reach past them.
    const int cookbook = readProfileInt(profile, "DATA", "BUCH", 0);
    return static_cast<std::int16_t>(cookbook >= 0 && cookbook < kCookbooks ? cookbook : 0);
}

void writeSettings(Profile& profile, const Settings& settings, const WindowPlacement& placement,
                   std::int16_t selectedCookbook) {
    writeInt(profile, "WINDOWS", "MAINX", placement.x);
    writeInt(profile, "WINDOWS", "MAINY", placement.y);
    writeInt(profile, "WINDOWS", "MAINDX", placement.width);
    writeInt(profile, "WINDOWS", "MAINDY", placement.height);
    writeInt(profile, "WINDOWS", "DLGSIZE", settings.dialogFontSize);
    writeInt(profile, "AGENT", "NR", settings.agentNumber);
    writeInt(profile, "PRINT", "A5", settings.printA5);
    writeInt(profile, "UMLAUTKONVERTER", "AKTIV", settings.converterActive);
    writeInt(profile, "BILD", "PREVIEW", settings.showPictures);
    profile.write("BILD", "PFAD", settings.pictureFolder);
    writeInt(profile, "BILD", "PRINT", settings.printPictures);
    profile.write("DATA", "PFAD", settings.exchangeFolder);
    writeInt(profile, "SEARCH", "FLAGS", settings.searchFlags);
    writeInt(profile, "IMPORT", "DUPLI", settings.ignoreSameTitles);
    writeInt(profile, "IMPORT", "NOFINGERPRINT", settings.skipFingerprint);
    writeInt(profile, "SHOW", "TREE", settings.showTreeAtStart);
    writeInt(profile, "IMPORT", "DBIMPORT", settings.compareOnImport);
    writeInt(profile, "IMPORT", "DBZUBEREITUNG", settings.compareWithText);
    writeInt(profile, "IMPORT", "NZUTATEN", settings.minRowsForCompare);
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.3f", static_cast<double>(settings.duplicateLimit));
    profile.write("IMPORT", "VERGLEICHSFAKTUR", limit);
    writeInt(profile, "REZKONV", "HIDE", settings.rezkonvHidden);
    writeInt(profile, "REZKONV", "IMPORT", settings.rezkonvForImport);
    profile.write("REZKONV", "PATH", settings.rezkonvPath);
    profile.write("REZKONV", "OPT", settings.rezkonvExportOptions);
    profile.write("REZKONV", "OPT2", settings.rezkonvImportOptions);
    writeInt(profile, "DATA", "BUCH", selectedCookbook);
}

}  // namespace topfland
