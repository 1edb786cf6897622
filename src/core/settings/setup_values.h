// How the settings dialog turns what the user typed into settings. Input is never
// rejected: numbers are taken as far as they go and limited to what the program can use.
#pragma once

#include <cstdint>
#include <string>

namespace topfland {

// The integer at the start of the text, as far as it goes; 0 when there is none.
int leadingInteger(const std::string& text);

// Point size of the dialogs: 8 to 12.
int dialogFontSizeFrom(const std::string& text);

// Minimum number of ingredient rows for the duplicate comparison.
std::int16_t minRowsFrom(const std::string& text);

// Match threshold of the duplicate comparison: 0 to 10.
float duplicateLimitFrom(const std::string& text);

// The threshold as the settings dialog shows it: a decimal comma and no zeros behind the
// last digit ("1", "1,5"), so that no one reads "1.000" as a thousand. Either a comma or a
// point is read back.
std::string formatDuplicateLimit(float limit);

}  // namespace topfland
