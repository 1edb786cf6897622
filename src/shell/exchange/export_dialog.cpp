#include "shell/exchange/export_dialog.h"

#include <string>

#include "core/db/cookbook_marks.h"
#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/shell_win32.h"
#include "shell/exchange/exchange_file_dialog.h"
#include "resource.h"

namespace topfland {
namespace {

constexpr int kFileNameLimit = 255;
// Posted from the start-up: the file is chosen once the dialog is on screen and active, so
// that the file dialog hands the activation back to it, and it to the main window when it
// goes (a short export is over before a dialog still hidden would ever be active).
constexpr UINT kChooseFileMessage = WM_USER + 101;

struct ExportState {
    Shell& shell;
    const ExchangeFormat* format = nullptr;
};

void prepareExport(Shell& shell, HWND dialog) {
    shell.db.markedCount = countMarked(shell.db);
    setControlText(dialog, IDC_EXCHANGE_FILE_NAME, shell.importFileName);
    setControlNumber(dialog, IDC_RECORD_COUNT, static_cast<long>(shell.db.markedCount));
    // The export starts once the dialog is on screen, so that its bar can be seen.
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

void exportToChosenFile(Shell& shell, HWND dialog, const ExchangeFormat& format) {
    shell.importFileName = controlText(dialog, IDC_EXCHANGE_FILE_NAME, kFileNameLimit);

    shell.windows.progressBox = dialog;
    shell.ui.setProgressBox(dialog);
    format.write(shell.db, shell.settings, shell.importFileName);
    shell.ui.setProgressBox(nullptr);
    shell.windows.progressBox = nullptr;
    // The writers read the recipes into buffers of their own: the shown recipe stays.
}

INT_PTR handleExport(HWND dialog, UINT message, WPARAM wParam, LPARAM, ExportState& state) {
    switch (message) {
        case WM_INITDIALOG:
            PostMessageA(dialog, kChooseFileMessage, 0, 0);
            return TRUE;
        case kChooseFileMessage:
            state.format = chooseExportFile(state.shell);
            if (!state.format) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            prepareExport(state.shell, dialog);
            return TRUE;
        case WM_COMMAND:
            return endOnOkOrCancel(dialog, wParam,
                                   [&] { exportToChosenFile(state.shell, dialog, *state.format); });
        default:
            return FALSE;
    }
}

}  // namespace

// Only the 1 from IDOK counts: cancelling gives 0, and a dialog that could not be made gives -1.
// The state can live on the stack because the call returns only after the dialog has closed.
bool runExportDialog(Shell& shell, HWND owner) {
    ExportState state{shell};
    return runModalDialog<ExportState, handleExport>(shell, dialog_templates::kExport, owner,
                                                     state) == 1;
}

}  // namespace topfland
