// The tags of B&S text, one at the start of every line: what the import looks for in a file,
// and the tags the writer writes (the reader tells them by their second and third character).
#pragma once

#include <string_view>

namespace topfland {

// A file whose first characters, upper-cased, hold this is read as B&S.
inline constexpr std::string_view kBsSampleTag = "#T1";

inline constexpr std::string_view kBsTitleTag = "#T1 ";
inline constexpr std::string_view kBsDateTag = "#D  ";
inline constexpr std::string_view kBsAuthorTag = "#AT ";
inline constexpr std::string_view kBsCategoryTag = "#RU ";
inline constexpr std::string_view kBsSectionTag = "#SC ";
inline constexpr std::string_view kBsIngredientTag = "#ZT ";
inline constexpr std::string_view kBsTextTag = "#ZB ";
// Keywords; followed by "P" and a number, the servings.
inline constexpr std::string_view kBsKeywordTag = "#ST ";

}  // namespace topfland
