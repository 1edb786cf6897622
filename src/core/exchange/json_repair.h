// The JSON of a web page's script blocks, made strict where the page's own is not: raw
// control characters inside strings, \' escapes, commas before a closing bracket, a ";"
// or a CDATA or comment wrapper around the value, several values in one block.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace topfland {

// Values nested deeper than this are left out: no page needs them, and they would only
// cost stack further on.
inline constexpr int kMaxJsonDepth = 200;

// Every top-level object or array of a block, each as strict JSON as far as repair goes
// (a value cut off at the end of the block is closed). Text between the values is dropped.
std::vector<std::string> repairedJsonValues(std::string_view block);

}  // namespace topfland
