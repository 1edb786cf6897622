/*
 * Works on the names alone: one function strips the program folder from the front of a path, the
 * other keeps everything up to the last separator.
 */
#include "core/edit/picture_choice.h"

#include "core/common/letter_case.h"

namespace topfland {

std::string storedPicturePath(std::string_view chosen, std::string_view programFolder) {
    if (!programFolder.empty() && chosen.size() >= programFolder.size() &&
        compareNoCase(chosen.substr(0, programFolder.size()), programFolder) == 0) {
        return std::string(chosen.substr(programFolder.size()));
    }
    return std::string(chosen);
}

std::string folderOf(std::string_view chosen) {
    // The colon counts too, so "C:a.bmp" gives "C:".
    const std::size_t separator = chosen.find_last_of("\\/:");
    return separator == std::string_view::npos ? std::string()
                                               : std::string(chosen.substr(0, separator + 1));
}

}  // namespace topfland
