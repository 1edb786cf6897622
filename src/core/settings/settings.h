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

struct Settings {
    int dialogFontSize = 8;
    int agentNumber = 0;
    int printA5 = 0;
    int converterActive = 0;
    int showPictures = 0;
    std::string pictureFolder;
    int printPictures = 0;
    std::string exchangeFolder;
    std::int32_t searchFlags = 1;
    int ignoreSameTitles = 0;
    int skipFingerprint = 0;
    int showTreeAtStart = 0;
    int compareOnImport = 0;
    int compareWithText = 0;
    std::int16_t minRowsForCompare = 2;
    float duplicateLimit = 1.0f;
    int rezkonvHidden = 0;
    int rezkonvForImport = 0;
    std::string rezkonvPath = "C:\\REZKONV\\REZKONV.EXE";
    std::string rezkonvExportOptions = "/fr /Zww /w-";
    std::string rezkonvImportOptions = "/fm /Zww /w-";
};

}  // namespace topfland
