#include "shell/exchange/text_as_file_import.h"

#include <algorithm>
#include <cstdio>

#include "core/db/title_index.h"
#include "core/exchange/import_file.h"
#include "core/exchange/rezkonv_converter.h"
#include "shell/exchange/import_compare_win32.h"
#include "shell/kit/modal_scope.h"
#include "shell/kit/shell_win32.h"
#include "shell/view/view_pane_dialog.h"

namespace topfland {

bool importTextAsFile(Shell& shell, HWND progressDialog, const std::string& text,
                      SavedCursor* savedCursor, const std::string& picturePath) {
    char name[MAX_PATH] = {};
    if (!GetTempFileNameA(".", "TL", 0, name))
        return false;
    // (The import and export dialogs keep offering the last file the user chose.)
    // The recipes stored land among the others: the shown one is found again by its entry.
    const IndexEntry shown = shell.db.currentEntry;
    std::FILE* file = std::fopen(name, "wb");
    const bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (file)
        std::fclose(file);
    bool imported = false;
    if (written) {
        Database& db = shell.db;
        db.currentPicturePath.fill(0);
        picturePath.copy(db.currentPicturePath.data(),
                         std::min(picturePath.size(), db.currentPicturePath.size() - 1));
        ImportContext context(db, shell.names, shell.units, shell.settings);
        context.importFileName = name;
        context.defaultAuthor = shell.defaultAuthor;
        context.dosCharset = shell.dosCharset;
        context.converterImport = importRezKonvThroughConverter;
        context.compare = [&](std::int32_t storedPosition, ImportedRecipe imported) {
            return askAboutKnownTitle(shell, storedPosition, imported, savedCursor);
        };
        // A long operation inside the dialog: a text handed over meanwhile is refused.
        const ModalScope importing(shell, progressDialog);
        shell.windows.progressBox = progressDialog;
        shell.ui.setProgressBox(progressDialog);
        imported = importFile(context);
        shell.ui.setProgressBox(nullptr);
        shell.windows.progressBox = nullptr;
    }
    DeleteFileA(name);
    // The same recipe at its new place (and with its picture, which the import cleared), or
    // the first one when the compare dialog replaced it.
    Database& db = shell.db;
    if (db.lastEntry >= 0)
        showRecipeAt(shell, std::max(findEntryOf(db, shown, db.currentPos), 0), RecipeFocus::keep);
    return imported;
}

}  // namespace topfland
