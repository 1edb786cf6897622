#include "shell/app/help_window.h"

#include <shellapi.h>

#include <string>

namespace topfland {
namespace {

bool openWithAssociatedProgram(Shell& shell, const std::string& page) {
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteA(
        shell.windows.mainWindow, "open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

// Under Wine a fresh prefix knows no program for HTML pages; its winebrowser hands the page
// to the browser of the system Wine runs on.
bool runningUnderWine() {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool openWithWineBrowser(const std::string& page) {
    std::string commandLine = "winebrowser.exe \"" + page + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace

void openHelpPage(Shell& shell) {
    const std::string page = programFolderOf(shell.instance) + kHelpPageName;
    if (GetFileAttributesA(page.c_str()) != INVALID_FILE_ATTRIBUTES &&
        ((runningUnderWine() && openWithWineBrowser(page)) ||
         openWithAssociatedProgram(shell, page)))
        return;
    shell.ui.showMessage("Die Hilfe kann nicht geöffnet werden:\n" + page, MessageKind::warning);
}

}  // namespace topfland
