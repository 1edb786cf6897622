#include "shell/exchange/exchange_file_dialog.h"

#include <windows.h>

#include <commdlg.h>

#include <string>

#include "shell/kit/shell_win32.h"

namespace topfland {
namespace {

// The file buffer of the dialog: it opens with the name chosen last.
struct FileDialog {
    FileDialog(Shell& shell, const char* title, const char* filters) {
        shell.importFileName.copy(fileName, sizeof fileName - 1);
        request.lStructSize = sizeof request;
        request.hwndOwner = shell.windows.mainWindow;
        request.lpstrFilter = filters;
        request.nFilterIndex = 1;
        request.lpstrFile = fileName;
        request.nMaxFile = sizeof fileName;
        request.lpstrInitialDir =
            shell.settings.exchangeFolder.empty() ? nullptr : shell.settings.exchangeFolder.c_str();
        request.lpstrTitle = title;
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

}  // namespace

bool chooseImportFile(Shell& shell) {
    FileDialog dialog(shell, "Rezepte einlesen",
                      "Meal-Master,RezKonv oder B&S Format\0*.mm;*.txt;*.rk\0"
                      "Alle Dateien\0*.*\0");
    dialog.request.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    if (!GetOpenFileNameA(&dialog.request))
        return false;
    shell.importFileName = dialog.fileName;
    shell.settings.exchangeFolder = shell.importFileName.substr(0, dialog.request.nFileOffset);
    return true;
}

ExportFormat chooseExportFile(Shell& shell) {
    FileDialog dialog(shell, "Rezepte speichern",
                      "Meal-Master Format\0*.mm\0"
                      "REZKONV Format\0*.rk\0"
                      "B&S Format\0*.txt\0"
                      "Alle Dateien\0*.*\0");
    dialog.request.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetSaveFileNameA(&dialog.request))
        return ExportFormat::none;
    shell.importFileName = withDefaultExtension(dialog.fileName);
    return exportFormatOfFilter(static_cast<int>(dialog.request.nFilterIndex));
}

}  // namespace topfland
