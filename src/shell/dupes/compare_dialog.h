// The compare dialogs: VERGLEICH for a new recipe whose title is already stored, VERGLEICH2
// for two similar stored recipes found by the duplicate scan.
#pragma once

#include <windows.h>

#include <cstdint>

#include "shell/kit/saved_cursor.h"
#include "shell/kit/shell_win32.h"
#include "core/dupes/compare_result.h"

namespace topfland {


// Shows the scratch recipe (workHeader, currentRows, workText) beside the stored recipe at
// comparePos, modally, owned by the window that has the keyboard focus, and answers how
// the user ended it.
CompareResult runCompareDialog(Shell& shell, CompareKind kind, std::int32_t comparePos,
                               SavedCursor* savedCursor = nullptr);

// The same as the callback the importers and the duplicate scan take.
CompareDialog compareDialogFor(Shell& shell, SavedCursor* savedCursor = nullptr);

}  // namespace topfland
