// The compare dialogs: VERGLEICH for a new recipe whose title is already stored, VERGLEICH2
// for two similar stored recipes found by the duplicate scan.
#pragma once

#include <windows.h>

#include <cstdint>

#include "shell/kit/saved_cursor.h"
#include "shell/kit/shell_win32.h"
#include "core/dupes/compare_result.h"

namespace topfland {

// The dialog or progress box of the running import or scan, or the main window: the compare
// dialogs come up from deep inside one and belong to the window that asks.
HWND compareDialogOwner(const Shell& shell);

// Shows the first recipe (whose title the user may change) beside the stored recipe at
// comparePos, modally, and answers how the user ended it.
CompareResult runCompareDialog(Shell& shell, HWND owner, CompareKind kind, RecipeParts first,
                               std::int32_t comparePos, SavedCursor* savedCursor = nullptr);

// The same as the callback the importers and the duplicate scan take, owned by
// compareDialogOwner.
CompareDialog compareDialogFor(Shell& shell, SavedCursor* savedCursor = nullptr);

}  // namespace topfland
