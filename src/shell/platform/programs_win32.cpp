/*
 * Starts a command line as a child process and blocks until it ends or the user presses Esc; the
 * result tells these two apart from a process that did not start.
 */
#include "shell/platform/programs_win32.h"

#include <windows.h>

#include <vector>

namespace topfland {

ProgramEnd Win32Programs::runAndWait(const std::string& commandLine, ShowMode show) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION process{};
    // CreateProcessA may write into the command line.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS,
                        nullptr, nullptr, &startup, &process))
        return ProgramEnd::notStarted;
    CloseHandle(process.hThread);

    ProgramEnd end = ProgramEnd::ended;
    // The zero timeout only asks whether the process still runs; the waiting is done by the Sleep
    // below.
    while (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
        MSG message;
        // One key-down is taken per round, and keys other than Esc are dropped.
        if (PeekMessageA(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE) &&
            message.wParam == VK_ESCAPE) {
            TerminateProcess(process.hProcess, static_cast<UINT>(-1));
            end = ProgramEnd::cancelled;
            break;
        }
        Sleep(50);
    }
    CloseHandle(process.hProcess);
    return end;
}

}  // namespace topfland
