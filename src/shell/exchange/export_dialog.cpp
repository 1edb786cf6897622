#include "shell/exchange/export_dialog.h"

#include <cstdio>
#include <string>

#include "core/db/cookbook_marks.h"
#include "shell/kit/dialog_template_win32.h"
#include "shell/kit/shell_win32.h"
#include "shell/view/view_pane_dialog.h"
#include "core/db/record_store.h"
#include "shell/exchange/exchange_file_dialog.h"
#include "resource.h"

namespace topfland {
namespace {

constexpr int kFileNameLimit = 255;

void prepareExport(Shell& shell, HWND dialog, ExportFormat format) {
    SetWindowLongPtrA(dialog, DWLP_USER, static_cast<LONG_PTR>(format));
    shell.db.markedCount = countMarked(shell.db);
    SetDlgItemTextA(dialog, IDC_EXCHANGE_FILE_NAME, shell.importFileName.c_str());
    char count[24];
    std::snprintf(count, sizeof count, "%ld", static_cast<long>(shell.db.markedCount));
    SetDlgItemTextA(dialog, IDC_RECORD_COUNT, count);
    // The export starts once the dialog is on screen, so that its bar can be seen.
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

void exportToChosenFile(Shell& shell, HWND dialog) {
    char fileName[kFileNameLimit + 1] = {};
    GetDlgItemTextA(dialog, IDC_EXCHANGE_FILE_NAME, fileName, sizeof fileName);
    shell.importFileName = fileName;
    const auto format = static_cast<ExportFormat>(GetWindowLongPtrA(dialog, DWLP_USER));

    shell.windows.progressBox = dialog;
    shell.ui.setProgressBox(dialog);
    exportMarked(shell.db, shell.settings, format, shell.importFileName);
    shell.ui.setProgressBox(nullptr);
    shell.windows.progressBox = nullptr;

    // The writers read every recipe into the buffers of the shown one.
    Database& db = shell.db;
    if (db.lastEntry >= 0 && db.currentPos >= 0 && db.currentPos <= db.lastEntry) {
        readRecipe(db, db.currentHeader, db.currentRows.data(), db.currentPos,
                   ReadMode::wholeRecord);
        fillRecipeFields(db.currentHeader, shell.windows.viewPane);
    }
}

INT_PTR CALLBACK exportProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    Shell& shell = Shell::current();
    switch (message) {
        case WM_INITDIALOG: {
            const ExportFormat format = chooseExportFile(shell);
            if (format == ExportFormat::none) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            prepareExport(shell, dialog, format);
            return TRUE;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                    exportToChosenFile(shell, dialog);
                    EndDialog(dialog, 1);
                    return TRUE;
                case IDCANCEL:
                    EndDialog(dialog, 0);
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

}  // namespace

bool runExportDialog(Shell& shell) {
    return runDialogFromTemplate("EXPORT", shell.windows.mainWindow, exportProcedure, 0) == 1;
}

}  // namespace topfland
