// Durations as schema.org gives them (ISO 8601: "PT1H30M", "P1DT2H") and as the recipe text
// shows them ("1 Std. 30 Min.").
#pragma once

#include <string>
#include <string_view>

namespace topfland {

// The whole minutes of an ISO 8601 duration (seconds rounded, fractions of any part
// taken); -1 for a text that is none, or for a duration of more than a year.
int isoDurationMinutes(std::string_view text);

// "1 Std. 30 Min.", "45 Min.", "2 Std.", "0 Min.".
std::string durationText(int minutes);

// The minutes of a text that durationText made, or -1.
int durationTextMinutes(std::string_view text);

// "PT1H30M", "PT45M", "PT0M".
std::string isoDuration(int minutes);

}  // namespace topfland
