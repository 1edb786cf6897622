#include "shell/exchange/text_as_file_import.h"

#include <algorithm>
#include <cstdio>

#include "core/db/title_index.h"
#include "core/exchange/exchange_formats.h"
#include "core/exchange/import_context.h"
#include "core/exchange/import_file.h"
#include "core/exchange/rezkonv_converter.h"
#include "shell/exchange/import_compare_win32.h"
#include "shell/kit/modal_scope.h"
#include "shell/kit/shell_win32.h"
#include "shell/view/view_pane_dialog.h"

namespace topfland {
namespace {

bool writeTemporaryFile(const char* name, const std::string& text) {
    std::FILE* file = std::fopen(name, "wb");
    const bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return file && std::fclose(file) == 0 && written;
}

bool inKnownFormat(Database& db, const char* name) {
    return !recognisedFormats(formatSample(db, name)).empty();
}

// After the import: the first recipe stored, with the same line as after a file import;
// with none stored the recipe shown before, at its new place (and with its picture, which
// the import cleared).
void showImported(Shell& shell, const ImportContext& context, const IndexEntry& shownBefore) {
    Database& db = shell.db;
    if (db.lastEntry < 0)
        return;
    std::int32_t position = -1;
    if (!(context.tally.stored > 0 && findTitle(db, context.firstStored, position)))
        position = findEntryOf(db, shownBefore, db.currentPos);
    showRecipeAt(shell, std::max(position, 0), RecipeFocus::keep);
    showStatusLine(shell, importSummaryText(context.tally));
}

}  // namespace

TextImport importTextAsFile(Shell& shell, HWND progressDialog, const std::string& text,
                            SavedCursor* savedCursor, const std::string& picturePath) {
    char name[MAX_PATH] = {};
    // (The import and export dialogs keep offering the last file the user chose.)
    if (!GetTempFileNameA(".", "TL", 0, name) || !writeTemporaryFile(name, text)) {
        if (name[0])
            DeleteFileA(name);
        shell.ui.showMessage(
            "Für den Import kann keine Zwischendatei angelegt werden "
            "(ist der Ordner schreibgeschützt oder voll?).\n"
            "Der Text bleibt im Fenster.",
            MessageKind::warning);
        return TextImport::noTemporaryFile;
    }
    Database& db = shell.db;
    if (!inKnownFormat(db, name)) {
        DeleteFileA(name);
        shell.ui.showMessage(
            "Der Text ist in keinem bekannten Rezeptformat "
            "(Meal-Master, RezKonv oder B&S).\nDer Text bleibt im Fenster.",
            MessageKind::warning);
        return TextImport::unknownFormat;
    }
    // The recipes stored land among the others: the shown one is found again by its entry.
    const IndexEntry shown = db.currentEntry;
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
    bool imported = false;
    {
        // A long operation inside the dialog: a text handed over meanwhile is refused.
        const ModalScope importing(shell, progressDialog);
        shell.windows.progressBox = progressDialog;
        shell.ui.setProgressBox(progressDialog);
        imported = importFile(context);
        shell.ui.setProgressBox(nullptr);
        shell.windows.progressBox = nullptr;
    }
    DeleteFileA(name);
    showImported(shell, context, shown);
    return imported ? TextImport::imported : TextImport::notImported;
}

}  // namespace topfland
