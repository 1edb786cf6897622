#include "shell/exchange/exchange_file_dialog.h"

#include <windows.h>

#include <commdlg.h>

#include <string>

#include "shell/kit/dialog_placement.h"
#include "shell/kit/modal_scope.h"
#include "shell/kit/shell_win32.h"

namespace topfland {
namespace {

// The file buffer of the dialog: it opens with the name chosen last, owned by the dialog
// that opens it (runCommonDialog).
struct FileDialog {
    FileDialog(Shell& shell, const std::string& offeredName, const char* title,
               const std::string& filters) {
        offeredName.copy(fileName, sizeof fileName - 1);
        request.lStructSize = sizeof request;
        request.lpstrFilter = filters.c_str();
        request.nFilterIndex = 1;
        request.lpstrFile = fileName;
        request.nMaxFile = sizeof fileName;
        request.lpstrInitialDir =
            shell.settings.exchangeFolder.empty() ? nullptr : shell.settings.exchangeFolder.c_str();
        request.lpstrTitle = title;
        request.Flags = OFN_EXPLORER | OFN_ENABLEHOOK;
        request.lpfnHook = placeFileDialogOverOwner;
    }

    char fileName[256] = {};
    OPENFILENAMEA request{};
};

// A name typed without an extension gets ".txt", whatever filter is chosen: the dialog's
// own default extension would follow the filter on some systems.
std::string withDefaultExtension(std::string fileName) {
    const std::size_t nameStart = fileName.find_last_of("\\/:") + 1;
    if (fileName.find('.', nameStart) == std::string::npos && fileName.size() + 4 < 256)
        fileName += ".txt";
    return fileName;
}

// The dialog asked about the name as typed; a name that only got its ".txt" here may still
// be an existing file, and nothing is replaced without asking.
bool mayReplace(Shell& shell, const std::string& typed, const std::string& extended) {
    if (extended == typed || !shell.db.platform.files.exists(extended))
        return true;
    return shell.ui.showMessage(
               extended + " ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?",
               MessageKind::destructiveQuestion) == MessageAnswer::yes;
}

}  // namespace

bool chooseImportFile(Shell& shell) {
    const std::string filters = openDialogFilters();
    FileDialog dialog(shell, shell.importFileName, "Rezepte einlesen", filters);
    dialog.request.Flags |= OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    if (!runCommonDialog(shell, [&](HWND owner) {
            dialog.request.hwndOwner = owner;
            return GetOpenFileNameA(&dialog.request);
        }))
        return false;
    shell.importFileName = dialog.fileName;
    shell.settings.exchangeFolder = shell.importFileName.substr(0, dialog.request.nFileOffset);
    return true;
}

const ExchangeFormat* chooseExportFile(Shell& shell) {
    // Opens with the file exported to last, never with the file just read: one Enter must
    // not put the export over the user's source file.
    std::string offered = shell.exportFileName;
    const std::string filters = saveDialogFilters();
    for (;;) {
        FileDialog dialog(shell, offered, "Rezepte speichern", filters);
        dialog.request.Flags |= OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
        if (!runCommonDialog(shell, [&](HWND owner) {
                dialog.request.hwndOwner = owner;
                return GetSaveFileNameA(&dialog.request);
            }))
            return nullptr;
        const std::string chosen = withDefaultExtension(dialog.fileName);
        if (!mayReplace(shell, dialog.fileName, chosen)) {
            offered = chosen;
            continue;
        }
        shell.importFileName = chosen;
        shell.exportFileName = chosen;
        return formatOfSaveFilter(static_cast<int>(dialog.request.nFilterIndex));
    }
}

}  // namespace topfland
