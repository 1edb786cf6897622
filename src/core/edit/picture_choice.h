// Where a chosen picture file is remembered: pictures inside the program folder are kept
// relative to it, so that the database and its pictures can move together.
#pragma once

#include <string>
#include <string_view>

namespace topfland {

// The path stored in the recipe for the chosen file: the rest after the program folder
// (which ends with its separator) when the file lies inside it, compared without regard to
// case; otherwise the full path.
std::string storedPicturePath(std::string_view chosen, std::string_view programFolder);

// The drive and folder of the chosen file, with its closing separator.
std::string folderOf(std::string_view chosen);

}  // namespace topfland
