/*
 * Runs the duplicate scan under a wait cursor and gives it the compare dialog for its questions.
 */
#include "shell/dupes/duplicate_scan_win32.h"

#include "shell/dupes/compare_dialog.h"
#include "core/dupes/duplicate_scan.h"
#include "shell/kit/scoped_win32.h"

namespace topfland {

void runDuplicateScan(Shell& shell) {
    const ScopedWaitCursor busy;
    duplicateScan(shell.db, shell.settings, compareDialogFor(shell));
}

}  // namespace topfland
