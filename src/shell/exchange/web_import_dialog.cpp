/*
 * Everything happens inside the dialog's OK handler: the typed address becomes a fetched page, the
 * first recipe's picture is kept on disk, and the page text is imported with that picture's path.
 * Each step that fails returns false, which keeps the dialog open for another try. The picture has
 * to come before the import because the import takes its path, and the recipe is looked up by
 * title only once it can be in the database.
 */
#include "shell/exchange/web_import_dialog.h"

#include <string>

#include "core/common/fixed_text.h"
#include "core/db/title_index.h"
#include "core/exchange/code_page.h"
#include "core/exchange/schema_org_reader.h"
#include "core/exchange/web_fetch.h"
#include "resource.h"
#include "shell/exchange/text_as_file_import.h"
#include "shell/exchange/web_picture_win32.h"
#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/progress_box_dialog.h"
#include "shell/kit/shell_win32.h"
#include "shell/platform/http_get_win32.h"
#include "shell/view/view_pane_dialog.h"

namespace topfland {
namespace {

// The stored recipe of the page's title, made the shown one.
void showImported(Shell& shell, const std::string& page) {
    const std::vector<WebRecipe> recipes = webRecipesToImport(page);
    if (recipes.empty())
        return;
    // Only the title is filled in for the search. It is converted from UTF-8 first, since stored
    // titles are Windows-1252 and one with an umlaut would not match otherwise.
    RecipeHeader wanted{};
    setFieldText(wanted.title, utf8ToWindows(recipes.front().name));
    std::int32_t position = 0;
    if (findTitle(shell.db, wanted, position))
        showRecipeAt(shell, position, RecipeFocus::keep);
}

// Fetches and imports; true when a recipe was imported.
bool fetchAndImport(HWND dialog, Shell& shell) {
    const std::string typed = controlText(dialog, IDC_WEB_ADDRESS);
    const std::optional<std::string> address = webAddressOf(typed);
    if (!address) {
        shell.ui.showMessage("Das ist keine Internetadresse:\n" + typed, MessageKind::warning);
        return false;
    }
    HttpAnswer answer;
    {
        // The inner block ends the progress display before any message appears and before
        // keepWebPicture opens its own on the same dialog.
        ProgressInDialogScope progress(shell, dialog);
        answer = fetchWebPage(*address, shell.ui);
    }
    if (answer.failure != FetchFailure::none) {
        const std::string message =
            fetchFailureMessage(answer.failure, *address, answer.status, answer.contentType);
        // An empty message means there is nothing to tell; the dialog stays open all the same.
        if (!message.empty())
            shell.ui.showMessage(message, MessageKind::warning);
        return false;
    }
    const std::string page = fetchedPage(answer.body, *address);
    const std::vector<WebRecipe> recipes = webRecipesToImport(page);
    // Only the first recipe's picture is fetched, and its path goes along with the whole import.
    const std::string picture =
        recipes.empty() ? std::string() : keepWebPicture(shell, dialog, *address, recipes.front());
    if (importTextAsFile(shell, dialog, page, nullptr, picture) != TextImport::imported)
        return false;
    showImported(shell, page);
    return true;
}

INT_PTR handleWebImport(HWND dialog, UINT message, WPARAM wParam, LPARAM, Shell& shell) {
    switch (message) {
        case WM_INITDIALOG:
            SetFocus(GetDlgItem(dialog, IDC_WEB_ADDRESS));
            return FALSE;
        case WM_COMMAND:
            return endOnOkOrCancel(dialog, wParam, [&] {
                if (fetchAndImport(dialog, shell))
                    return true;
                SetFocus(GetDlgItem(dialog, IDC_WEB_ADDRESS));  // for another address
                return false;
            });
        default:
            return FALSE;
    }
}

}  // namespace

bool runWebImportDialog(Shell& shell, HWND owner) {
    // Cancel gives 0 and a dialog that could not be made gives -1, so both count as not imported.
    return runModalDialog<Shell, handleWebImport>(shell, dialog_templates::kWebImport, owner,
                                                  shell) == 1;
}

}  // namespace topfland
