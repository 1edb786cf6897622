// Line ends as the Windows edit control takes them.
#pragma once

#include <string>
#include <string_view>

namespace topfland {

// Every line end of text as CR LF: a lone LF, a lone CR and CR CR LF (a line of a file with
// CR CR LF ends keeps its extra CR) each become one CR LF. The edit control shows any other
// CR or LF as a box. For display only: stored texts stay as they are.
std::string withDisplayLineEnds(std::string_view text);

}  // namespace topfland
