// The marks by which RezKonv text is told: what the import looks for in a file, and the
// lines the reader and the writer agree on.
#pragma once

#include <string_view>

namespace topfland {

// A file whose first characters, upper-cased, hold this word is read as RezKonv; a line
// that holds it starts a recipe.
inline constexpr std::string_view kRezKonvSampleWord = "REZKONV";
// A line that begins with it ends a recipe or is a section heading.
inline constexpr std::string_view kRezKonvEquals = "=====";
// The first line of every recipe the writer writes.
inline constexpr std::string_view kRezKonvHeaderLine = "========== REZKONV-Rezept ==========";

}  // namespace topfland
