#include "shell/exchange/import_dialog.h"

#include <cstdio>
#include <string>

#include "shell/kit/dialog_template_win32.h"
#include "shell/kit/shell_win32.h"
#include "shell/exchange/exchange_file_dialog.h"
#include "shell/exchange/import_compare_win32.h"
#include "core/exchange/code_page.h"
#include "core/exchange/import_run.h"
#include "core/exchange/rezkonv_converter.h"
#include "core/units/unit_table.h"
#include "resource.h"

namespace topfland {
namespace {

constexpr int kFileNameLimit = 255;
constexpr int kAuthorLimit = 39;

const UnitTable& unitTable() {
    static const UnitTable table = [] {
        UnitTable built;
        buildUnitTable(built);
        return built;
    }();
    return table;
}

std::string dialogText(HWND dialog, int control, int limit) {
    std::string text(static_cast<std::size_t>(limit) + 1, '\0');
    text.resize(GetDlgItemTextA(dialog, control, text.data(), limit + 1));
    return text;
}

bool isChecked(HWND dialog, int control) {
    return IsDlgButtonChecked(dialog, control) == BST_CHECKED;
}

void showOptions(Shell& shell, HWND dialog) {
    SendDlgItemMessageA(dialog, IDC_DEFAULT_AUTHOR, EM_LIMITTEXT, kAuthorLimit + 1, 0);
    SetDlgItemTextA(dialog, IDC_EXCHANGE_FILE_NAME, shell.importFileName.c_str());
    SetDlgItemTextA(dialog, IDC_DEFAULT_AUTHOR, shell.defaultAuthor.c_str());
    // Turbo is offered every time: it is what a large import wants.
    CheckDlgButton(dialog, IDC_TURBO_IMPORT, BST_CHECKED);
    CheckDlgButton(dialog, IDC_IGNORE_SAME_TITLES,
                   shell.settings.ignoreSameTitles ? BST_CHECKED : BST_UNCHECKED);
    // The box starts as the file's bytes suggest; the user may still change it.
    shell.dosCharset =
        recogniseImportCharset(shell.db.platform.files, shell.importFileName) == SourceCharset::dos;
    CheckDlgButton(dialog, IDC_DOS_CHARSET, shell.dosCharset ? BST_CHECKED : BST_UNCHECKED);
    char count[24];
    std::snprintf(count, sizeof count, "%ld", static_cast<long>(shell.db.lastEntry) + 1);
    SetDlgItemTextA(dialog, IDC_RECORD_COUNT, count);
}

void importChosenFiles(Shell& shell, HWND dialog) {
    shell.defaultAuthor = dialogText(dialog, IDC_DEFAULT_AUTHOR, kAuthorLimit);
    shell.importFileName = dialogText(dialog, IDC_EXCHANGE_FILE_NAME, kFileNameLimit);
    shell.settings.ignoreSameTitles = isChecked(dialog, IDC_IGNORE_SAME_TITLES) ? 1 : 0;

    ImportContext context(shell.db, shell.names, unitTable(), shell.settings);
    context.importFileName = shell.importFileName;
    context.defaultAuthor = shell.defaultAuthor;
    takeCharsetChoice(context, shell.dosCharset);
    context.converterImport = importRezKonvThroughConverter;
    context.compare = [&shell](std::int32_t storedPosition, ImportedRecipe) {
        return askAboutKnownTitle(shell, storedPosition);
    };

    shell.windows.progressBox = dialog;
    shell.ui.setProgressBox(dialog);
    runImport(context, isChecked(dialog, IDC_TURBO_IMPORT), [dialog](const std::string& name) {
        SetDlgItemTextA(dialog, IDC_EXCHANGE_FILE_NAME, name.c_str());
    });
    shell.ui.setProgressBox(nullptr);
    shell.windows.progressBox = nullptr;
}

INT_PTR CALLBACK importProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    Shell& shell = Shell::current();
    switch (message) {
        case WM_INITDIALOG:
            if (!chooseImportFile(shell)) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            showOptions(shell, dialog);
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_DOS_CHARSET:
                    shell.dosCharset = isChecked(dialog, IDC_DOS_CHARSET);
                    return TRUE;
                case IDOK:
                    importChosenFiles(shell, dialog);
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

bool runImportDialog(Shell& shell) {
    return runDialogFromTemplate("MEHLWERK", shell.windows.mainWindow, importProcedure, 0) == 1;
}

}  // namespace topfland
