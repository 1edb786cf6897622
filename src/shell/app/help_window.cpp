#include "shell/app/help_window.h"

#include <shellapi.h>

#include <string>

namespace topfland {

void openHelpPage(Shell& shell) {
    const std::string page = programFolderOf(shell.instance) + kHelpPageName;
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteA(
        shell.windows.mainWindow, "open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32)
        shell.ui.showMessage("Die Hilfe kann nicht geöffnet werden:\n" + page,
                             MessageKind::warning);
}

}  // namespace topfland
