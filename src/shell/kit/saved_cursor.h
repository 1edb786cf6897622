// A mouse position to put the pointer back to: the clipboard import remembers where the
// pointer was before its dialog came up, and whichever dialog closes last puts it back.
#pragma once

#include <windows.h>

namespace topfland {

struct SavedCursor {
    POINT position{};
    bool isSet = false;
};

}  // namespace topfland
