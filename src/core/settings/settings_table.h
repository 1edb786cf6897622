// The keys of TOPFLAND.INI that belong to the main window, as one table: where each value
// lives while the program runs, its default, its limits and its buffer. The defaults of
// Settings, the reading at start-up and the writing on closing all follow this table, the
// writing in the table's order, the reading in the order of kReadOrder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/db/name_tables.h"
#include "core/settings/settings.h"

namespace topfland {

// The main window's outer rectangle; it lives in the window while the program runs.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The cookbook selected in the toolbar; it lives in the Database while the program runs.
struct SelectedCookbook {};

// Where a key's value lives. The member's type also says how the key is stored: numbers
// (16-bit ones cut to 16 bits on reading) as "%d", texts as they are, the float as "%.3f".
using SettingField =
    std::variant<int Settings::*, std::int16_t Settings::*, float Settings::*,
                 std::string Settings::*, int WindowPlacement::*, SelectedCookbook>;

// What happens to a number outside [low, high].
enum class Limit {
    none,            // taken as it is
    inDialog,        // read as it is; the settings dialog keeps what the user types inside
    clamped,         // read as the nearer bound
    zeroAboveHigh,   // read as 0 when above high: a window edge left off the screen
    defaultOutside,  // read as the default: every list is indexed by it
};

// When start-up reads a key: before the main window exists, or in the deferred start-up.
enum class ReadAt { start, deferred };

// Characters read for a number, with the NUL.
inline constexpr std::size_t kNumberBuffer = 32;

struct SettingKey {
    const char* section;
    const char* key;
    SettingField field;
    std::string_view fallback;  // the value of a missing key, as the file would hold it
    std::size_t bufferSize;     // characters read, with the NUL
    Limit limit = Limit::none;
    int low = 0;
    int high = 0;
    ReadAt readAt = ReadAt::deferred;
};

// In the order in which closing writes them.
inline constexpr SettingKey kSettingKeys[] = {
    {"WINDOWS", "MAINX", &WindowPlacement::x, "0", kNumberBuffer, Limit::zeroAboveHigh, 0, 1000},
    {"WINDOWS", "MAINY", &WindowPlacement::y, "0", kNumberBuffer, Limit::zeroAboveHigh, 0, 1000},
    {"WINDOWS", "MAINDX", &WindowPlacement::width, "0", kNumberBuffer},
    {"WINDOWS", "MAINDY", &WindowPlacement::height, "0", kNumberBuffer},
    {"WINDOWS", "DLGSIZE", &Settings::dialogFontSize, "8", kNumberBuffer, Limit::inDialog, 8, 12,
     ReadAt::start},
    {"AGENT", "NR", &Settings::agentNumber, "0", kNumberBuffer, Limit::clamped, 0, 4},
    {"PRINT", "A5", &Settings::printA5, "0", kNumberBuffer},
    // On unless the user switched it off: the converter is built in, nothing needs installing.
    {"UMLAUTKONVERTER", "AKTIV", &Settings::converterActive, "1", kNumberBuffer},
    {"BILD", "PREVIEW", &Settings::showPictures, "0", kNumberBuffer},
    {"BILD", "PFAD", &Settings::pictureFolder, "", 256},
    {"BILD", "PRINT", &Settings::printPictures, "0", kNumberBuffer},
    {"DATA", "PFAD", &Settings::exchangeFolder, "", 256},
    {"SEARCH", "FLAGS", &Settings::searchFlags, "1", kNumberBuffer, Limit::none, 0, 0,
     ReadAt::start},
    {"IMPORT", "DUPLI", &Settings::ignoreSameTitles, "0", kNumberBuffer},
    {"IMPORT", "NOFINGERPRINT", &Settings::skipFingerprint, "0", kNumberBuffer},
    {"SHOW", "TREE", &Settings::showTreeAtStart, "0", kNumberBuffer},
    {"IMPORT", "DBIMPORT", &Settings::compareOnImport, "0", kNumberBuffer},
    {"IMPORT", "DBZUBEREITUNG", &Settings::compareWithText, "0", kNumberBuffer},
    {"IMPORT", "NZUTATEN", &Settings::minRowsForCompare, "2", kNumberBuffer},
    {"IMPORT", "VERGLEICHSFAKTUR", &Settings::duplicateLimit, "1", kNumberBuffer, Limit::inDialog,
     0, 10},
    {"REZKONV", "HIDE", &Settings::rezkonvHidden, "0", kNumberBuffer},
    {"REZKONV", "IMPORT", &Settings::rezkonvForImport, "0", kNumberBuffer},
    {"REZKONV", "PATH", &Settings::rezkonvPath, "C:\\REZKONV\\REZKONV.EXE", 128},
    {"REZKONV", "OPT", &Settings::rezkonvExportOptions, "/fr /Zww /w-", 128},
    {"REZKONV", "OPT2", &Settings::rezkonvImportOptions, "/fm /Zww /w-", 128},
    {"DATA", "BUCH", SelectedCookbook{}, "0", kNumberBuffer, Limit::defaultOutside, 0,
     kCookbooks - 1},
};

// The order in which start-up reads the keys: the two needed before the main window exists
// (ReadAt::start), then the others in the deferred start-up. It differs from the order of
// writing, and the file keeps the order in which each key was first written.
inline constexpr std::string_view kReadOrder[] = {
    "WINDOWS/DLGSIZE",
    "SEARCH/FLAGS",
    "WINDOWS/MAINX",
    "WINDOWS/MAINY",
    "WINDOWS/MAINDX",
    "WINDOWS/MAINDY",
    "AGENT/NR",
    "UMLAUTKONVERTER/AKTIV",
    "PRINT/A5",
    "BILD/PREVIEW",
    "BILD/PRINT",
    "BILD/PFAD",
    "DATA/PFAD",
    "IMPORT/DUPLI",
    "IMPORT/NOFINGERPRINT",
    "SHOW/TREE",
    "IMPORT/DBIMPORT",
    "IMPORT/DBZUBEREITUNG",
    "IMPORT/NZUTATEN",
    "IMPORT/VERGLEICHSFAKTUR",
    "REZKONV/HIDE",
    "REZKONV/IMPORT",
    "REZKONV/PATH",
    "REZKONV/OPT",
    "REZKONV/OPT2",
    "DATA/BUCH",
};

// Called only for a key that is not in the table; not being constexpr, it stops the
// compilation of the settingKey call that named it.
void noSuchSettingKey();

// The row of a key, found while compiling.
consteval const SettingKey& settingKey(std::string_view section, std::string_view key) {
    for (const SettingKey& row : kSettingKeys) {
        if (std::string_view(row.section) == section && std::string_view(row.key) == key)
            return row;
    }
    noSuchSettingKey();
    return kSettingKeys[0];
}

// The row named "SECTION/KEY".
consteval const SettingKey& settingKey(std::string_view sectionAndKey) {
    const std::size_t slash = sectionAndKey.find('/');
    return settingKey(sectionAndKey.substr(0, slash), sectionAndKey.substr(slash + 1));
}

}  // namespace topfland
