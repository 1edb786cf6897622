#include "shell/edit/marked_changes_dialog.h"

#include <string>

#include "core/db/name_table_update.h"
#include "core/db/name_tables.h"
#include "core/edit/marked_changes.h"
#include "resource.h"
#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/progress_box_dialog.h"
#include "shell/kit/scoped_win32.h"
#include "shell/kit/shell_win32.h"

namespace topfland {
namespace {

constexpr char kReallyChange[] = "Alle markierten Rezepte wirklich ändern?";
constexpr char kNothingEntered[] = "Bitte mindestens ein Feld ausfüllen.";
constexpr char kNoKeywordEntered[] = "Bitte ein altes oder ein neues Stichwort eingeben.";
constexpr int kKeywordTyping = 127;
constexpr char kConverterOff[] =
    "Der Umlautkonverter ist ausgeschaltet.\nEinschalten: „Datei › Einstellen…“, dort "
    "„Umlautkonverter aktiviert“ ankreuzen.";

std::string quoted(const std::string& text) {
    return "„" + text + "“";
}

// The question before a change to the marked recipes says what becomes of their keywords.
std::string changeQuestion(const std::string& whatHappens) {
    return whatHappens.empty() ? std::string(kReallyChange) : whatHappens + "\n" + kReallyChange;
}

std::string keywordChange(const std::string& oldKeyword, const std::string& newKeyword) {
    if (oldKeyword.empty())
        return quoted(newKeyword) + " wird den Stichwörtern der markierten Rezepte hinzugefügt.";
    if (newKeyword.empty())
        return quoted(oldKeyword) + " wird aus den Stichwörtern der markierten Rezepte entfernt.";
    return quoted(oldKeyword) + " wird in den markierten Rezepten durch " + quoted(newKeyword) +
           " ersetzt.";
}

void closeSearch(Shell& shell) {
    // Sent, not posted, so the search dialog has dealt with its cancel before the caller goes on.
    if (shell.windows.searchDialog)
        SendMessageA(shell.windows.searchDialog, WM_COMMAND, IDCANCEL, 0);
}

// The names collected for the shown cookbook; the box sorts them.
void fillNames(HWND dialog, int control, const std::vector<NameSlot>& table, std::int32_t last,
               int cookbook) {
    // last is the index of the last used slot, not a count: 2 visits slots 0, 1 and 2, and -1
    // visits none.
    for (std::int32_t i = 0; i <= last; ++i) {
        const NameSlot& slot = table[static_cast<std::size_t>(i)];
        // Byte 31 of a slot holds its cookbook number. Both sides are compared as unsigned char
        // because plain char may be signed: a stored 200 would otherwise read as -56 and never
        // match.
        if (static_cast<unsigned char>(slot.bytes[31]) == static_cast<unsigned char>(cookbook))
            addComboItem(dialog, control, std::string(slotName(slot)));
    }
}

// The text of a combo box with an edit field: what is typed, or the item chosen.
std::string comboText(HWND dialog, int control, int maxLength) {
    return controlText(dialog, control, maxLength);
}

// After a walk: the name tables follow what was stored (a changed name may have been the
// last use of the old one), and a walk that Esc stopped says how far it came.
void finishWalk(Shell& shell, const MarkedWalk& walk) {
    if (walk.stored > 0)
        collectNameTables(shell.db, shell.names);
    if (walk.stopped)
        shell.ui.showMessage(stoppedWalkText(walk), MessageKind::information);
}

// What the two dialogs do once the user said yes: the walk draws its progress into the
// dialog's control 1000; the dialog then ends with 1, and its caller shows the recipe at
// the shown position again.
template <class Walk>
bool walkInDialog(Shell& shell, HWND dialog, Walk walk) {
    MarkedWalk done;
    {
        ProgressInDialogScope progress(shell, dialog);
        ScopedWaitCursor wait;
        done = walk();
    }
    finishWalk(shell, done);
    return true;
}

void initChangeMarked(HWND dialog, Shell& shell) {
    closeSearch(shell);
    fillNames(dialog, IDC_CATEGORY, shell.names.categoryTable, shell.names.lastCategory,
              shell.db.currentCookbook);
    fillNames(dialog, IDC_KEYWORDS, shell.names.keywordTable, shell.names.lastKeyword,
              shell.db.currentCookbook);
    limitControlText(dialog, IDC_CATEGORY, 40);
    limitControlText(dialog, IDC_KEYWORDS, 100);
    limitControlText(dialog, IDC_EDITOR_AUTHOR, 40);
    limitControlText(dialog, IDC_DATE, 10);
    SetFocus(GetDlgItem(dialog, IDC_CATEGORY));
}

bool acceptChangeMarked(HWND dialog, Shell& shell) {
    MarkedFields fields;
    fields.keywords = comboText(dialog, IDC_KEYWORDS, 99);
    fields.category = comboText(dialog, IDC_CATEGORY, 39);
    fields.author = controlText(dialog, IDC_EDITOR_AUTHOR, 39);
    fields.date = controlText(dialog, IDC_DATE, 11);
    // With every field empty the walk would store each recipe again for nothing.
    if (fields.empty()) {
        shell.ui.showMessage(kNothingEntered, MessageKind::warning);
        return false;
    }
    const std::string keywords =
        fields.keywords.empty()
            ? std::string()
            : quoted(fields.keywords) + " ersetzt alle Stichwörter der markierten Rezepte.";
    if (shell.ui.showMessage(changeQuestion(keywords), MessageKind::destructiveQuestion) !=
        MessageAnswer::yes)
        return false;
    return walkInDialog(shell, dialog, [&] { return changeMarkedRecipes(shell.db, fields); });
}

void initChangeKeyword(HWND dialog, Shell& shell) {
    closeSearch(shell);
    fillNames(dialog, IDC_OLD_KEYWORD, shell.names.keywordTable, shell.names.lastKeyword,
              shell.db.currentCookbook);
    limitControlText(dialog, IDC_OLD_KEYWORD, kKeywordTyping);
    limitControlText(dialog, IDC_NEW_KEYWORD, kKeywordTyping);
    SetFocus(GetDlgItem(dialog, IDC_OLD_KEYWORD));
}

bool acceptChangeKeyword(HWND dialog, Shell& shell) {
    const std::string oldKeyword = comboText(dialog, IDC_OLD_KEYWORD, kKeywordTyping);
    const std::string newKeyword = controlText(dialog, IDC_NEW_KEYWORD, kKeywordTyping);
    if (oldKeyword.empty() && newKeyword.empty()) {
        shell.ui.showMessage(kNoKeywordEntered, MessageKind::warning);
        return false;
    }
    if (shell.ui.showMessage(changeQuestion(keywordChange(oldKeyword, newKeyword)),
                             MessageKind::destructiveQuestion) != MessageAnswer::yes)
        return false;
    return walkInDialog(shell, dialog,
                        [&] { return replaceKeywordInMarked(shell.db, oldKeyword, newKeyword); });
}

// Both dialogs: filled when they open; "Übernehmen" asks and walks, and the dialog stays
// open when it did not (nothing entered, or No).
template <void (*open)(HWND, Shell&), bool (*accept)(HWND, Shell&)>
INT_PTR handleWalkDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM, Shell& shell) {
    switch (message) {
        case WM_INITDIALOG:
            open(dialog, shell);
            return FALSE;  // the focus is set
        case WM_COMMAND:
            return endOnOkOrCancel(dialog, wParam, [&] { return accept(dialog, shell); });
        default:
            return FALSE;
    }
}

// Whether the converter is switched on; if not, the user is told where to switch it on.
bool converterSwitchedOn(Shell& shell) {
    if (shell.settings.converterActive)
        return true;
    shell.ui.showMessage(kConverterOff, MessageKind::information);
    return false;
}

// Keeps a reference to the Shell, so the converter must not outlive it. The text is handed on as a
// writable buffer with its length limit.
TextConverter converterOf(Shell& shell) {
    return [&shell](char* text, std::int32_t maxLength) { shell.agent.convert(text, maxLength); };
}

// The walks of the main window's commands run in the progress box.
template <class Walk>
bool walkInProgressBox(Shell& shell, Walk walk) {
    closeSearch(shell);
    MarkedWalk done;
    {
        ProgressBoxScope box(shell);
        done = walk();
    }
    finishWalk(shell, done);
    return true;
}

}  // namespace

bool runChangeMarkedDialog(Shell& shell, HWND owner) {
    return runModalDialog<Shell, handleWalkDialog<initChangeMarked, acceptChangeMarked>>(
               shell, dialog_templates::kChangeMarked, owner, shell) == 1;
}

bool runChangeKeywordDialog(Shell& shell, HWND owner) {
    return runModalDialog<Shell, handleWalkDialog<initChangeKeyword, acceptChangeKeyword>>(
               shell, dialog_templates::kChangeKeyword, owner, shell) == 1;
}

bool upperCaseMarkedTitlesCommand(Shell& shell) {
    if (shell.ui.showMessage(
            "Wirklich den Titel aller markierten Rezepten in GROSSBUCHSTABEN konvertieren?",
            MessageKind::destructiveQuestion) != MessageAnswer::yes)
        return false;
    return walkInProgressBox(shell, [&] { return upperCaseMarkedTitles(shell.db); });
}

bool convertUmlautsOfMarkedCommand(Shell& shell) {
    if (!converterSwitchedOn(shell))
        return false;
    if (shell.ui.showMessage("Umlaut-Konvertierung bei allen markierten Rezepten durchführen?",
                             MessageKind::destructiveQuestion) != MessageAnswer::yes)
        return false;
    const TextConverter convert = converterOf(shell);
    return walkInProgressBox(shell, [&] { return convertUmlautsOfMarked(shell.db, &convert); });
}

bool convertUmlautsOfShownCommand(Shell& shell) {
    if (shell.db.currentPos < 0 || shell.db.lastEntry < 0 || !converterSwitchedOn(shell))
        return false;
    if (!convertUmlautsOfShown(shell.db, converterOf(shell)))
        return false;
    collectNameTables(shell.db, shell.names);
    return true;
}

}  // namespace topfland
