#include "shell/exchange/smart_catch_dialog.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "core/db/title_index.h"
#include "core/exchange/exchange_formats.h"
#include "core/exchange/handed_over_text.h"
#include "core/exchange/import_file.h"
#include "core/exchange/import_context.h"
#include "core/exchange/rezkonv_converter.h"
#include "resource.h"
#include "shell/exchange/import_compare_win32.h"
#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/saved_cursor.h"
#include "shell/kit/scoped_win32.h"
#include "shell/kit/shell_win32.h"
#include "shell/platform/clipboard_win32.h"
#include "shell/view/view_pane_dialog.h"

namespace topfland {
namespace {

// The most of the field's text that goes into the file.
constexpr std::size_t kTextLimit = 64999;

// Asks the open dialog to offer "Übernehmen" again once it stands where it is shown.
constexpr UINT kOfferAcceptMessage = WM_USER + 100;

struct SmartCatch {
    Shell& shell;
    SmartCatchText source;
    SavedCursor savedCursor;
    bool imported = false;
    // Fixed-pitch, so that the columns of Meal-Master and RezKonv text line up.
    ScopedGdiObject<HFONT> fixedFont;
};

// The dialog font's height in a fixed-pitch face.
HFONT createFixedFont(HWND dialog) {
    LOGFONTA look{};
    const auto dialogFont = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    if (!dialogFont || !GetObjectA(dialogFont, sizeof look, &look))
        look.lfHeight = -13;
    look.lfWidth = 0;
    look.lfWeight = FW_NORMAL;
    look.lfCharSet = ANSI_CHARSET;
    look.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    lstrcpynA(look.lfFaceName, "Courier New", LF_FACESIZE);
    return CreateFontIndirectA(&look);
}

// "Übernehmen" comes to the front with the focus, and the pointer onto it, so that one
// click or Enter imports.
void offerAccept(HWND dialog) {
    const HWND accept = GetDlgItem(dialog, IDOK);
    BringWindowToTop(accept);
    SetFocus(accept);
    RECT area;
    GetWindowRect(accept, &area);
    SetCursorPos(area.left + 20, area.top + 10);
}

// The oldest handed-over text waiting, taken from the queue; none when none waits.
std::optional<std::string> takeHandedOverText(Shell& shell) {
    if (shell.handedOverTexts.empty())
        return std::nullopt;
    std::string text = repairLoneCarriageReturns(shell.handedOverTexts.front());
    shell.handedOverTexts.pop_front();
    return text;
}

void open(HWND dialog, SmartCatch& catcher) {
    Shell& shell = catcher.shell;
    setChecked(dialog, IDC_SMART_CATCH_DOS, shell.dosCharset);
    setChecked(dialog, IDC_SMART_CATCH_SAME_TITLES, shell.settings.ignoreSameTitles != 0);
    shell.windows.smartCatchDialog = dialog;
    limitControlText(dialog, IDC_SMART_CATCH_TEXT, 0);
    catcher.fixedFont.reset(createFixedFont(dialog));
    SendDlgItemMessageA(dialog, IDC_SMART_CATCH_TEXT, WM_SETFONT,
                        reinterpret_cast<WPARAM>(catcher.fixedFont.get()), FALSE);
    const bool handedOver = catcher.source == SmartCatchText::handedOver;
    if (handedOver) {
        setControlText(dialog, IDC_SMART_CATCH_TEXT, takeHandedOverText(shell).value_or(""));
    } else {
        ScopedWaitCursor wait;
        setControlText(dialog, IDC_SMART_CATCH_TEXT, clipboardText(shell.windows.mainWindow));
    }
    catcher.savedCursor.isSet = handedOver && shell.handedOverRestoresCursor;
    GetCursorPos(&catcher.savedCursor.position);
    offerAccept(dialog);
    PostMessageA(dialog, kOfferAcceptMessage, 0, 0);
}

void close(HWND dialog, SmartCatch& catcher) {
    EndDialog(dialog, 0);
    if (catcher.savedCursor.isSet) {
        SetCursorPos(catcher.savedCursor.position.x, catcher.savedCursor.position.y);
        catcher.savedCursor.isSet = false;
    }
    catcher.shell.windows.smartCatchDialog = nullptr;
}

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

// The text goes into a temporary file "TL..." in the current directory and is imported
// from there like any file; the file is gone afterwards, whatever the import did. False when
// nothing was imported and the dialog stays open with the text: no temporary file, or a text
// in no known format.
bool importText(HWND dialog, SmartCatch& catcher) {
    Shell& shell = catcher.shell;
    char name[MAX_PATH] = {};
    std::string text = controlText(dialog, IDC_SMART_CATCH_TEXT);
    text.resize(std::min(text.size(), kTextLimit));
    // (The import and export dialogs keep offering the last file the user chose.)
    if (!GetTempFileNameA(".", "TL", 0, name) || !writeTemporaryFile(name, text)) {
        if (name[0])
            DeleteFileA(name);
        shell.ui.showMessage(
            "Für den Import kann keine Zwischendatei angelegt werden "
            "(ist der Ordner schreibgeschützt oder voll?).\n"
            "Der Text bleibt im Fenster.",
            MessageKind::warning);
        return false;
    }
    Database& db = shell.db;
    if (!inKnownFormat(db, name)) {
        DeleteFileA(name);
        shell.ui.showMessage(
            "Der Text ist in keinem bekannten Rezeptformat "
            "(Meal-Master, RezKonv oder B&S).\nDer Text bleibt im Fenster.",
            MessageKind::warning);
        return false;
    }
    // The recipes stored land among the others: the shown one is found again by its entry.
    const IndexEntry shown = db.currentEntry;
    db.currentPicturePath.fill(0);
    ImportContext context(db, shell.names, shell.units, shell.settings);
    context.importFileName = name;
    context.defaultAuthor = shell.defaultAuthor;
    context.dosCharset = shell.dosCharset;
    context.converterImport = importRezKonvThroughConverter;
    context.compare = [&](std::int32_t storedPosition, ImportedRecipe imported) {
        return askAboutKnownTitle(shell, storedPosition, imported, &catcher.savedCursor);
    };
    {
        // A long operation inside the dialog: a text handed over meanwhile is refused.
        const ModalScope importing(shell, dialog);
        shell.windows.progressBox = dialog;
        shell.ui.setProgressBox(dialog);
        catcher.imported = importFile(context);
        shell.ui.setProgressBox(nullptr);
        shell.windows.progressBox = nullptr;
    }
    DeleteFileA(name);
    showImported(shell, context, shown);
    return true;
}

INT_PTR handleSmartCatch(HWND dialog, UINT message, WPARAM wParam, LPARAM, SmartCatch& catcher) {
    switch (message) {
        case WM_INITDIALOG:
            open(dialog, catcher);
            return FALSE;  // the focus is on "Übernehmen"
        case kOfferAcceptMessage:
            offerAccept(dialog);
            return TRUE;
        case kHandedOverTextMessage:
            if (const auto text = takeHandedOverText(catcher.shell)) {
                setControlText(dialog, IDC_SMART_CATCH_TEXT, *text);
                offerAccept(dialog);
            }
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_SMART_CATCH_DOS:
                    catcher.shell.dosCharset = isChecked(dialog, IDC_SMART_CATCH_DOS);
                    return TRUE;
                case IDC_SMART_CATCH_SAME_TITLES:
                    catcher.shell.settings.ignoreSameTitles =
                        isChecked(dialog, IDC_SMART_CATCH_SAME_TITLES) ? 1 : 0;
                    return TRUE;
                case IDOK:
                    if (importText(dialog, catcher))
                        close(dialog, catcher);
                    return TRUE;
                case IDCANCEL:
                    close(dialog, catcher);
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

}  // namespace

bool runSmartCatchDialog(Shell& shell, HWND owner, SmartCatchText source) {
    SmartCatch catcher{shell, source, {}, false, ScopedGdiObject<HFONT>{}};
    runModalDialog<SmartCatch, handleSmartCatch>(shell, dialog_templates::kSmartCatch, owner,
                                                 catcher);
    shell.windows.smartCatchDialog = nullptr;
    shell.handedOverTexts.clear();
    return catcher.imported;
}

}  // namespace topfland
