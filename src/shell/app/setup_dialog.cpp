#include "shell/app/setup_dialog.h"

#include <string>

#include "shell/kit/dialog_template_win32.h"
#include "core/settings/setup_values.h"
#include "resource.h"
#include "core/speech/agent_table.h"

namespace topfland {
namespace {

// The greeting of a character chosen in the dialog.
constexpr const char* kAgentGreeting = "Hallo Vidodod!";

struct FlagBox {
    int control;
    std::int32_t bit;
};

constexpr FlagBox kSearchFlagBoxes[] = {
    {IDC_SETUP_WHITE_BACKGROUND, searchflag::whiteBackground},
    {IDC_SETUP_CANCEL_PICTURE, searchflag::cancelPictureLoading},
    {IDC_SETUP_EXPERT_SEARCH, searchflag::expertMode},
};

void check(HWND dialog, int control, int on) {
    CheckDlgButton(dialog, control, on ? BST_CHECKED : BST_UNCHECKED);
}

int checked(HWND dialog, int control) {
    return IsDlgButtonChecked(dialog, control) == BST_CHECKED ? 1 : 0;
}

std::string textOf(HWND dialog, int control, int maxLength) {
    std::string text(static_cast<std::size_t>(maxLength) + 1, '\0');
    text.resize(
        static_cast<std::size_t>(GetDlgItemTextA(dialog, control, text.data(), maxLength + 1)));
    return text;
}

void fill(HWND dialog, const Settings& settings) {
    SetDlgItemInt(dialog, IDC_SETUP_FONT_SIZE, static_cast<UINT>(settings.dialogFontSize), FALSE);
    for (const FlagBox& box : kSearchFlagBoxes)
        check(dialog, box.control, settings.searchFlags & box.bit);
    check(dialog, IDC_SETUP_NO_FINGERPRINT, settings.skipFingerprint);
    check(dialog, IDC_SETUP_TREE_AT_START, settings.showTreeAtStart);
    check(dialog, IDC_SETUP_COMPARE_WITH_TEXT, settings.compareWithText);
    check(dialog, IDC_SETUP_COMPARE_ON_IMPORT, settings.compareOnImport);
    SetDlgItemInt(dialog, IDC_SETUP_MIN_ROWS, static_cast<UINT>(settings.minRowsForCompare), TRUE);
    SetDlgItemTextA(dialog, IDC_SETUP_MATCH_LIMIT,
                    formatDuplicateLimit(settings.duplicateLimit).c_str());
    check(dialog, IDC_SETUP_REZKONV_HIDDEN, settings.rezkonvHidden);
    check(dialog, IDC_SETUP_REZKONV_IMPORT, settings.rezkonvForImport);
    SetDlgItemTextA(dialog, IDC_SETUP_REZKONV_PATH, settings.rezkonvPath.c_str());
    SetDlgItemTextA(dialog, IDC_SETUP_REZKONV_EXPORT_OPTIONS,
                    settings.rezkonvExportOptions.c_str());
    SetDlgItemTextA(dialog, IDC_SETUP_REZKONV_IMPORT_OPTIONS,
                    settings.rezkonvImportOptions.c_str());
    SetDlgItemTextA(dialog, IDC_SETUP_PICTURE_FOLDER, settings.pictureFolder.c_str());
    const HWND agents = GetDlgItem(dialog, IDC_SETUP_AGENT);
    for (const AgentCharacter& agent : agentTable)
        SendMessageA(agents, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(agent.displayName));
    SendMessageA(agents, CB_SETCURSEL, static_cast<WPARAM>(settings.agentNumber), 0);
    check(dialog, IDC_SETUP_CONVERTER, settings.converterActive);
}

// Every confirmation re-creates the character and re-opens the converter, so that a
// changed choice takes effect at once.
void accept(HWND dialog, Shell& shell) {
    Settings& settings = shell.settings;

    if (shell.agent.characterActive())
        shell.agent.stopAndRelease();
    const LRESULT row = SendDlgItemMessageA(dialog, IDC_SETUP_AGENT, CB_GETCURSEL, 0, 0);
    settings.agentNumber =
        row < 0 ? 0 : (row > kLastAgentNumber ? kLastAgentNumber : static_cast<int>(row));
    if (settings.agentNumber > 0)
        shell.agent.createCharacter(settings.agentNumber, kAgentGreeting);

    for (const FlagBox& box : kSearchFlagBoxes) {
        if (checked(dialog, box.control))
            settings.searchFlags |= box.bit;
        else
            settings.searchFlags &= ~box.bit;
    }

    settings.pictureFolder = textOf(dialog, IDC_SETUP_PICTURE_FOLDER, 255);
    settings.showTreeAtStart = checked(dialog, IDC_SETUP_TREE_AT_START);
    settings.skipFingerprint = checked(dialog, IDC_SETUP_NO_FINGERPRINT);
    settings.compareWithText = checked(dialog, IDC_SETUP_COMPARE_WITH_TEXT);
    settings.compareOnImport = checked(dialog, IDC_SETUP_COMPARE_ON_IMPORT);
    settings.minRowsForCompare = minRowsFrom(textOf(dialog, IDC_SETUP_MIN_ROWS, 127));
    settings.duplicateLimit = duplicateLimitFrom(textOf(dialog, IDC_SETUP_MATCH_LIMIT, 127));
    // Dialogs opened from now on use the new size; the view pane keeps its size until the
    // next start.
    settings.dialogFontSize = dialogFontSizeFrom(textOf(dialog, IDC_SETUP_FONT_SIZE, 127));

    settings.rezkonvHidden = checked(dialog, IDC_SETUP_REZKONV_HIDDEN);
    settings.rezkonvForImport = checked(dialog, IDC_SETUP_REZKONV_IMPORT);
    settings.rezkonvPath = textOf(dialog, IDC_SETUP_REZKONV_PATH, 127);
    settings.rezkonvExportOptions = textOf(dialog, IDC_SETUP_REZKONV_EXPORT_OPTIONS, 127);
    settings.rezkonvImportOptions = textOf(dialog, IDC_SETUP_REZKONV_IMPORT_OPTIONS, 127);

    if (shell.agent.converterOpen())
        shell.agent.closeConverter();
    settings.converterActive = checked(dialog, IDC_SETUP_CONVERTER);
    if (settings.converterActive)
        shell.agent.openConverter();
}

INT_PTR CALLBACK setupProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    Shell& shell = Shell::current();
    switch (message) {
        case WM_INITDIALOG:
            fill(dialog, shell.settings);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                accept(dialog, shell);
                EndDialog(dialog, 1);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, 1);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

void runSetupDialog(Shell& shell) {
    runDialogFromTemplate("SETUPDLG", shell.windows.mainWindow, setupProcedure, 0);
}

}  // namespace topfland
