#include "shell/exchange/copy_commands_win32.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/kit/shell_win32.h"
#include "core/common/fixed_text.h"
#include "shell/platform/clipboard_win32.h"
#include "core/exchange/exchange_formats.h"
#include "core/exchange/plain_text_copy.h"
#include "shell/kit/progress_box_dialog.h"
#include "shell/kit/scoped_win32.h"

namespace topfland {
namespace {

// With an empty database there is no shown recipe, and the clipboard keeps what it holds.
void copyShownRecipe(Shell& shell, const std::function<std::string(Database&)>& build) {
    if (shell.db.lastEntry < 0)
        return;
    const ScopedWaitCursor busy;
    putClipboardText(shell.windows.mainWindow, build(shell.db));
}

}  // namespace

void copyPlainText(Shell& shell) {
    copyShownRecipe(shell, [&shell](Database& db) {
        const std::string text(db.recordBuffer.data(),
                               boundedLength(db.recordBuffer.data(), db.recordBuffer.size()));
        // A recipe shown for other servings is copied with its amounts as the pane shows them.
        const std::vector<std::string> amounts = scaledAmountTexts(db, shell.scaledView);
        return buildPlainTextCopy(db.currentHeader, db.currentRows.data(), text.c_str(),
                                  amounts.empty() ? nullptr : &amounts);
    });
}

void copyInFormat(Shell& shell, std::string_view formatKey) {
    const ExchangeFormat& format = exchangeFormat(formatKey);
    // RezKonv text comes from the converter: the progress box shows while it runs, and its
    // Esc ends it.
    std::optional<ProgressBoxScope> box;
    if (formatKey == "rk" && shell.db.lastEntry >= 0)
        box.emplace(shell);
    copyShownRecipe(shell, [&](Database& db) { return format.copy(db, shell.settings); });
}

}  // namespace topfland
