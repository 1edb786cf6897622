#include "shell/dupes/duplicate_scan_win32.h"

#include "shell/dupes/compare_dialog.h"
#include "core/dupes/duplicate_scan.h"

namespace topfland {

void runDuplicateScan(Shell& shell) {
    shell.ui.setBusy(true);
    duplicateScan(shell.db, shell.settings, compareDialogFor(shell));
    shell.ui.setBusy(false);
}

}  // namespace topfland
