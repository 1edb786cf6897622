#include "shell/app/help_window.h"

#include <shellapi.h>

#include <fstream>
#include <iterator>
#include <string>

#include "shell/app/help_reader_window.h"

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

// winebrowser ends at once with an error when the system has no browser for it; a browser
// that starts keeps it waiting for a while, which counts as opened.
bool openWithWineBrowser(const std::string& page) {
    std::string commandLine = "winebrowser.exe \"" + page + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    CloseHandle(process.hThread);
    DWORD exitCode = 0;
    const bool ended = WaitForSingleObject(process.hProcess, 5000) == WAIT_OBJECT_0;
    const bool failed = ended && GetExitCodeProcess(process.hProcess, &exitCode) && exitCode != 0;
    CloseHandle(process.hProcess);
    return !failed;
}

std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace

void openHelpPage(Shell& shell) {
    const std::string page = programFolderOf(shell.instance) + kHelpPageName;
    if (GetFileAttributesA(page.c_str()) != INVALID_FILE_ATTRIBUTES) {
        if ((runningUnderWine() && openWithWineBrowser(page)) ||
            openWithAssociatedProgram(shell, page))
            return;
        if (showHelpReader(shell, fileText(page)))
            return;
    }
    shell.ui.showMessage("Die Hilfe kann nicht geöffnet werden:\n" + page, MessageKind::warning);
}

}  // namespace topfland
