// Texts put into capitals as German writes them (Windows-1252), for titles and headings
// shown in capitals: "Kräutersoße" becomes "KRÄUTERSOSSE". The A-Z rules of letter_case.h,
// which the title keys and comparisons use, stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace topfland {

// What becomes of ß, which has no capital in Windows-1252.
enum class SharpS {
    doubled,  // "SS", as German writes ß in capitals
    kept,     // "ß", where the text may not grow
};

// a-z and every small letter of Windows-1252 that has a capital (ä, ö, ü, é, š, ÿ, ...)
// become capitals; ß as sharpS says; everything else stays.
std::string germanCapitals(std::string_view text, SharpS sharpS = SharpS::doubled);

}  // namespace topfland
