/*
 * Shows the program's settings in a modal dialog and takes the user's changes back into
 * shell.settings. handleSetup lets fill load the controls when the dialog is initialised and gives
 * accept to endOnOkOrCancel as the step that reads them back. The two functions mirror each other,
 * so a new setting needs a line in both. Nothing here writes the settings file: the changes stay
 * in memory until saveSettings of the main window stores them.
 */
#include "shell/app/setup_dialog.h"

#include <string>

#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "core/settings/setup_values.h"
#include "resource.h"
#include "core/speech/agent_table.h"

namespace topfland {
namespace {

// The greeting of a character chosen in the dialog.
constexpr const char* kAgentGreeting = "Hallo Vidodod!";

// Ties a check box to the bit of Settings::searchFlags that it shows.
struct FlagBox {
    int control;
    std::int32_t bit;
};

// fill and accept both walk this table, so an entry added here is shown and stored without further
// code.
constexpr FlagBox kSearchFlagBoxes[] = {
    {IDC_SETUP_WHITE_BACKGROUND, searchflag::whiteBackground},
    {IDC_SETUP_CANCEL_PICTURE, searchflag::cancelPictureLoading},
    {IDC_SETUP_EXPERT_SEARCH, searchflag::expertMode},
};

void fill(HWND dialog, const Settings& settings) {
    setControlNumber(dialog, IDC_SETUP_FONT_SIZE, settings.dialogFontSize);
    for (const FlagBox& box : kSearchFlagBoxes)
        setChecked(dialog, box.control, (settings.searchFlags & box.bit) != 0);
    setChecked(dialog, IDC_SETUP_NO_FINGERPRINT, settings.skipFingerprint != 0);
    setChecked(dialog, IDC_SETUP_TREE_AT_START, settings.showTreeAtStart != 0);
    setChecked(dialog, IDC_SETUP_COMPARE_WITH_TEXT, settings.compareWithText != 0);
    setChecked(dialog, IDC_SETUP_COMPARE_ON_IMPORT, settings.compareOnImport != 0);
    setControlNumber(dialog, IDC_SETUP_MIN_ROWS, settings.minRowsForCompare);
    // The limit is a number in Settings but text in the dialog; formatDuplicateLimit and
    // duplicateLimitFrom in accept are the two directions and must agree on the notation.
    setControlText(dialog, IDC_SETUP_MATCH_LIMIT, formatDuplicateLimit(settings.duplicateLimit));
    setChecked(dialog, IDC_SETUP_REZKONV_HIDDEN, settings.rezkonvHidden != 0);
    setChecked(dialog, IDC_SETUP_REZKONV_IMPORT, settings.rezkonvForImport != 0);
    setControlText(dialog, IDC_SETUP_REZKONV_PATH, settings.rezkonvPath);
    setControlText(dialog, IDC_SETUP_REZKONV_EXPORT_OPTIONS, settings.rezkonvExportOptions);
    setControlText(dialog, IDC_SETUP_REZKONV_IMPORT_OPTIONS, settings.rezkonvImportOptions);
    setControlText(dialog, IDC_SETUP_PICTURE_FOLDER, settings.pictureFolder);
    // The rows go in in table order, because accept takes the selected row itself as the agent
    // number. A sorted list would assign the wrong characters.
    for (const AgentCharacter& agent : agentTable)
        addComboItem(dialog, IDC_SETUP_AGENT, agent.displayName);
    // Only after the loop, as a row must exist before it can be selected.
    selectComboItem(dialog, IDC_SETUP_AGENT, settings.agentNumber);
    setChecked(dialog, IDC_SETUP_CONVERTER, settings.converterActive != 0);
}

// Every confirmation re-creates the character and re-opens the converter, so that a
// changed choice takes effect at once.
void accept(HWND dialog, Shell& shell) {
    Settings& settings = shell.settings;

    // The old character goes before the new choice is stored and created, so that two never stand
    // side by side.
    if (shell.agent.characterActive())
        shell.agent.stopAndRelease();
    const int row = comboSelection(dialog, IDC_SETUP_AGENT);
    // Keeps the number within 0 to kLastAgentNumber: a negative row, as a combo box reports when
    // nothing is selected, becomes 0, which stands for no character.
    settings.agentNumber = row < 0 ? 0 : (row > kLastAgentNumber ? kLastAgentNumber : row);
    if (settings.agentNumber > 0)
        shell.agent.createCharacter(settings.agentNumber, kAgentGreeting);

    // Changes just the bits listed in the table and leaves the other search flags as they were.
    // With flags 9 and an unchecked box for bit 1, 9 & ~1 leaves 8.
    for (const FlagBox& box : kSearchFlagBoxes) {
        if (isChecked(dialog, box.control))
            settings.searchFlags |= box.bit;
        else
            settings.searchFlags &= ~box.bit;
    }

    settings.pictureFolder = controlText(dialog, IDC_SETUP_PICTURE_FOLDER, 255);
    settings.showTreeAtStart = isChecked(dialog, IDC_SETUP_TREE_AT_START);
    settings.skipFingerprint = isChecked(dialog, IDC_SETUP_NO_FINGERPRINT);
    settings.compareWithText = isChecked(dialog, IDC_SETUP_COMPARE_WITH_TEXT);
    settings.compareOnImport = isChecked(dialog, IDC_SETUP_COMPARE_ON_IMPORT);
    // The number fields are read as text, since the user may leave them empty or type anything;
    // the conversion functions decide what number comes of that.
    settings.minRowsForCompare = minRowsFrom(controlText(dialog, IDC_SETUP_MIN_ROWS, 127));
    settings.duplicateLimit = duplicateLimitFrom(controlText(dialog, IDC_SETUP_MATCH_LIMIT, 127));
    // Dialogs opened from now on use the new size; the view pane keeps its size until the
    // next start.
    settings.dialogFontSize = dialogFontSizeFrom(controlText(dialog, IDC_SETUP_FONT_SIZE, 127));

    settings.rezkonvHidden = isChecked(dialog, IDC_SETUP_REZKONV_HIDDEN);
    settings.rezkonvForImport = isChecked(dialog, IDC_SETUP_REZKONV_IMPORT);
    settings.rezkonvPath = controlText(dialog, IDC_SETUP_REZKONV_PATH, 127);
    settings.rezkonvExportOptions = controlText(dialog, IDC_SETUP_REZKONV_EXPORT_OPTIONS, 127);
    settings.rezkonvImportOptions = controlText(dialog, IDC_SETUP_REZKONV_IMPORT_OPTIONS, 127);

    // Closed before converterActive takes its new value, so a converter that was switched off is
    // gone and one still wanted is opened afresh below.
    if (shell.agent.converterOpen())
        shell.agent.closeConverter();
    settings.converterActive = isChecked(dialog, IDC_SETUP_CONVERTER);
    if (settings.converterActive)
        shell.agent.openConverter();
}

INT_PTR handleSetup(HWND dialog, UINT message, WPARAM wParam, LPARAM, Shell& shell) {
    switch (message) {
        case WM_INITDIALOG:
            // At this point the controls exist but the dialog is not yet visible, so the user
            // never sees them unfilled.
            fill(dialog, shell.settings);
            return TRUE;
        case WM_COMMAND:
            // The dialog ends with 1 on OK and on cancel alike.
            return endOnOkOrCancel(
                dialog, wParam, [&] { accept(dialog, shell); }, 1);
        default:
            return FALSE;
    }
}

}  // namespace

bool runSetupDialog(Shell& shell, HWND owner) {
    return runModalDialog<Shell, handleSetup>(shell, dialog_templates::kSetup, owner, shell) == 1;
}

}  // namespace topfland
