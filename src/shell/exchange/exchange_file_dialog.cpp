#include "shell/exchange/exchange_file_dialog.h"

#include <windows.h>

#include <commdlg.h>

#include <string>

#include "shell/kit/dialog_placement.h"
#include "shell/kit/modal_scope.h"
#include "shell/kit/shell_win32.h"

namespace topfland {
namespace {

constexpr std::size_t kMaxFileName = 255;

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

    char fileName[kMaxFileName + 1] = {};
    OPENFILENAMEA request{};
};

// A name typed without an extension gets the one of the chosen filter (".rk" for RezKonv,
// whose files must end so), ".txt" otherwise. Added here rather than by the dialog, whose
// default extension follows the filter on some systems only. Empty when the name would
// grow too long for it.
std::string withTypedNameExtension(std::string fileName, int filterIndex) {
    const ExchangeFormat* format = formatOfSaveFilter(filterIndex);
    const std::string_view extension = format ? format->typedNameExtension : ".txt";
    const std::size_t nameStart = fileName.find_last_of("\\/:") + 1;
    if (fileName.find('.', nameStart) != std::string::npos)
        return fileName;
    if (fileName.size() + extension.size() > kMaxFileName)
        return {};
    fileName += extension;
    return fileName;
}

// The dialog asked about the name as typed; a name that only got its extension here may still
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
        const int filterIndex = static_cast<int>(dialog.request.nFilterIndex);
        const std::string chosen = withTypedNameExtension(dialog.fileName, filterIndex);
        if (chosen.empty()) {
            shell.ui.showMessage(std::string("Der Dateiname ist zu lang:\n") + dialog.fileName +
                                     "\nBitte einen kürzeren Namen wählen.",
                                 MessageKind::warning);
            offered = dialog.fileName;
            continue;
        }
        if (!mayReplace(shell, dialog.fileName, chosen)) {
            offered = chosen;
            continue;
        }
        shell.importFileName = chosen;
        shell.exportFileName = chosen;
        return formatOfSaveFilter(filterIndex);
    }
}

}  // namespace topfland
