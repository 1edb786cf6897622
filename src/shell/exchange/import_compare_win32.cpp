#include "shell/exchange/import_compare_win32.h"

#include "shell/dupes/compare_dialog.h"

namespace topfland {

// The answers line up: abort 0, skip 1, and "Übernehmen" 2, after which the importer looks
// the possibly changed title up again.
int askAboutKnownTitle(Shell& shell, std::int32_t storedPosition, RecipeParts imported,
                       SavedCursor* savedCursor) {
    return static_cast<int>(runCompareDialog(shell, compareDialogOwner(shell), CompareKind::import,
                                             imported, storedPosition, savedCursor));
}

}  // namespace topfland
