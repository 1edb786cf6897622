// Texts between the program (Windows-1252) and the console (UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace topfland::cli {

std::string toConsole(std::string_view windows1252);
// Characters without a Windows-1252 form become "?".
std::string fromConsole(std::string_view utf8);

}  // namespace topfland::cli
