// Reading and writing the settings of TOPFLAND.INI through a profile (the private-profile
// functions in the program, a map in the tests), key by key as the table of keys lists them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/settings/settings.h"
#include "core/settings/settings_table.h"

namespace topfland {

class Profile {
  public:
    virtual ~Profile() = default;
    // The text stored under the key, cut to capacity - 1 characters; nothing when the key
    // is missing.
    virtual std::optional<std::string> read(const char* section, const char* key,
                                            std::size_t capacity) = 0;
    virtual void write(const char* section, const char* key, const std::string& value) = 0;
};

// An integer entry; a missing entry, or one that does not start with a number, gives the
// fallback.
int readProfileInt(Profile& profile, const char* section, const char* key, int fallback);

// The two settings needed before the main window exists: WINDOWS/DLGSIZE, SEARCH/FLAGS.
void readEarlySettings(Profile& profile, Settings& settings);
// Where the main window was; a left or top edge beyond 1000 comes back as 0.
WindowPlacement readWindowPlacement(Profile& profile);
// Every other setting of the main window. An agent number beyond 4 counts as 4.
void readSettings(Profile& profile, Settings& settings);
// The cookbook selected in the toolbar (DATA/BUCH); one that does not exist gives 0.
std::int16_t readSelectedCookbook(Profile& profile);

// Writes every setting of the main window, in the order in which the file lists them.
void writeSettings(Profile& profile, const Settings& settings, const WindowPlacement& placement,
                   std::int16_t selectedCookbook);

}  // namespace topfland
