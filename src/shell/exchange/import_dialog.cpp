/*
 * Takes an import from choosing the file to the summary text, with one dialog serving as option
 * form and then as progress display. The file is asked for while the dialog starts up, and without
 * one the dialog ends at once. OK reads the fields back into the shell, fills an ImportContext
 * from them and runs the import before the dialog goes. The handler's state is the shell itself,
 * so the choices outlast the dialog.
 */
#include "shell/exchange/import_dialog.h"

#include <string>

#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/shell_win32.h"
#include "shell/exchange/exchange_file_dialog.h"
#include "shell/exchange/import_compare_win32.h"
#include "shell/exchange/web_picture_win32.h"
#include "core/exchange/code_page.h"
#include "core/exchange/import_run.h"
#include "core/exchange/rezkonv_converter.h"
#include "resource.h"

namespace topfland {
namespace {

constexpr int kFileNameLimit = 255;
constexpr int kAuthorLimit = 39;

void showOptions(Shell& shell, HWND dialog) {
    limitControlText(dialog, IDC_DEFAULT_AUTHOR, kAuthorLimit + 1);
    setControlText(dialog, IDC_EXCHANGE_FILE_NAME, shell.importFileName);
    setControlText(dialog, IDC_DEFAULT_AUTHOR, shell.defaultAuthor);
    // Turbo is offered every time: it is what a large import wants.
    setChecked(dialog, IDC_TURBO_IMPORT, true);
    setChecked(dialog, IDC_IGNORE_SAME_TITLES, shell.settings.ignoreSameTitles != 0);
    // The box starts as the file's bytes suggest; the user may still change it.
    shell.dosCharset =
        recogniseImportCharset(shell.db.platform.files, shell.importFileName) == SourceCharset::dos;
    setChecked(dialog, IDC_DOS_CHARSET, shell.dosCharset);
    // lastEntry is a position, not a count: 41 shows as 42, and the -1 of an empty database as 0.
    setControlNumber(dialog, IDC_RECORD_COUNT, static_cast<long>(shell.db.lastEntry) + 1);
}

void importChosenFiles(Shell& shell, HWND dialog) {
    shell.defaultAuthor = controlText(dialog, IDC_DEFAULT_AUTHOR, kAuthorLimit);
    shell.importFileName = controlText(dialog, IDC_EXCHANGE_FILE_NAME, kFileNameLimit);
    shell.settings.ignoreSameTitles = isChecked(dialog, IDC_IGNORE_SAME_TITLES);
    // A file that was read is a source, never again offered as the target of an export.
    if (lstrcmpiA(shell.exportFileName.c_str(), shell.importFileName.c_str()) == 0)
        shell.exportFileName.clear();

    ImportContext context(shell.db, shell.names, shell.units, shell.settings);
    context.importFileName = shell.importFileName;
    context.defaultAuthor = shell.defaultAuthor;
    takeCharsetChoice(context, shell.dosCharset);
    context.converterImport = importRezKonvThroughConverter;
    context.compare = [&shell](std::int32_t storedPosition, ImportedRecipe imported) {
        return askAboutKnownTitle(shell, storedPosition, imported);
    };
    // Needs the name read back above: the field, not the earlier choice, decides which file is
    // imported.
    context.picturePath = offerSavedPagePicture(shell, dialog, shell.importFileName);

    // Both registrations last only for the run, so that neither keeps the handle of a closed
    // dialog.
    shell.windows.progressBox = dialog;
    shell.ui.setProgressBox(dialog);
    // The callback overwrites the file name field, so the field must be read before the run
    // starts.
    runImport(context, isChecked(dialog, IDC_TURBO_IMPORT), [dialog](const std::string& name) {
        setControlText(dialog, IDC_EXCHANGE_FILE_NAME, name);
    });
    shell.ui.setProgressBox(nullptr);
    shell.windows.progressBox = nullptr;
    shell.importSummary = importSummaryText(context.tally);
}

INT_PTR handleImport(HWND dialog, UINT message, WPARAM wParam, LPARAM, Shell& shell) {
    switch (message) {
        case WM_INITDIALOG:
            // Must come before showOptions, which examines the chosen file's bytes for the
            // character set.
            if (!chooseImportFile(shell)) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            showOptions(shell, dialog);
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_DOS_CHARSET:
                    // Stored at each click, unlike the other options, so a change stays in the
                    // shell even after cancelling.
                    shell.dosCharset = isChecked(dialog, IDC_DOS_CHARSET);
                    return TRUE;
                default:
                    return endOnOkOrCancel(dialog, wParam,
                                           [&] { importChosenFiles(shell, dialog); });
            }
        default:
            return FALSE;
    }
}

}  // namespace

bool runImportDialog(Shell& shell, HWND owner) {
    // Cleared first, so that a cancelled dialog leaves no summary of an earlier import.
    shell.importSummary.clear();
    return runModalDialog<Shell, handleImport>(shell, dialog_templates::kImport, owner, shell) == 1;
}

}  // namespace topfland
