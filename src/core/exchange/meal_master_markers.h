// The marks by which Meal-Master text is told: what the import looks for in a file, and the
// lines the reader and the writer agree on.
#pragma once

#include <string_view>

namespace topfland {

// A file whose first characters, upper-cased, hold this word is read as Meal-Master.
inline constexpr std::string_view kMealMasterSampleWord = "MEAL-MASTER";
// A line that begins with it starts a recipe (with kMealMasterSampleWord in it), ends one
// (alone) or is a section heading (with kMealMasterDashes in it).
inline constexpr std::string_view kMealMasterBlockMark = "MMMMM";
inline constexpr std::string_view kMealMasterDashes = "-----";
// The first line of every recipe the writer writes.
inline constexpr std::string_view kMealMasterHeaderLine =
    "MMMMM----- Meal-Master Format (Topfland, V3.62) -----";

}  // namespace topfland
