/*
 * Reads and writes single settings in the INI file at path_, and tells a missing key, which gives
 * nullopt, from one that is present but empty.
 */
#include "shell/platform/profile_win32.h"

#include <windows.h>

#include <vector>

namespace topfland {
namespace {

// Stands for a missing key: no setting ever holds this character.
constexpr const char* kMissing = "\x7F";

}  // namespace

std::optional<std::string> PrivateProfile::read(const char* section, const char* key,
                                                std::size_t capacity) {
    // Even a capacity of 0 or 1 gets two characters, room for kMissing and its terminator; in one
    // character a missing key would read as empty.
    std::vector<char> text(capacity < 2 ? 2 : capacity);
    GetPrivateProfileStringA(section, key, kMissing, text.data(), static_cast<DWORD>(text.size()),
                             path_.c_str());
    if (std::string(text.data()) == kMissing)
        return std::nullopt;
    return std::string(text.data());
}

void PrivateProfile::write(const char* section, const char* key, const std::string& value) {
    WritePrivateProfileStringA(section, key, value.c_str(), path_.c_str());
}

}  // namespace topfland
