// The settings of TOPFLAND.INI as the program holds them between start-up and closing.
#pragma once

#include <cstdint>
#include <string>

namespace topfland {

namespace searchflag {
inline constexpr std::int32_t expertMode = 1;
inline constexpr std::int32_t cancelPictureLoading = 4;
inline constexpr std::int32_t whiteBackground = 8;
}  // namespace searchflag

// Every member is a key of TOPFLAND.INI; its default, limits and place in the file are in
// the table of keys (core/settings/settings_table.h), the one list of them.
struct Settings {
    // Every setting at its default: what a missing key reads as. (The braces only keep a
    // number that the table lacks from holding garbage.)
    Settings();

    int dialogFontSize{};
    int agentNumber{};
    int printA5{};
    int converterActive{1};
    int showPictures{};
    std::string pictureFolder;
    int printPictures{};
    std::string exchangeFolder;
    std::int32_t searchFlags{};
    int ignoreSameTitles{};
    int skipFingerprint{};
    int showTreeAtStart{};
    int compareOnImport{};
    int compareWithText{};
    std::int16_t minRowsForCompare{};
    float duplicateLimit{};
    int rezkonvHidden{};
    int rezkonvForImport{};
    std::string rezkonvPath;
    std::string rezkonvExportOptions;
    std::string rezkonvImportOptions;
};

}  // namespace topfland
