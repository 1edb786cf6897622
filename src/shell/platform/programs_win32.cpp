/*
 * Runs an external program and makes the caller wait for its end, while the windows stay painted
 * and the user can stop it. The wait on the process is cut into short stretches, and between them
 * the paint queue is emptied and ui_ is asked for Esc. The result tells a program that did not
 * start from one that ended and one that was cancelled.
 */
#include "shell/platform/programs_win32.h"

#include <windows.h>

#include <vector>

namespace topfland {
namespace {

constexpr DWORD kLookMilliseconds = 50;

// Takes WM_PAINT alone off the queue, so keys and clicks stay there for escapePressed to find.
void repaintWindows() {
    MSG message;
    while (PeekMessageA(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
        DispatchMessageA(&message);
}

}  // namespace

ProgramEnd Win32Programs::runAndWait(const std::string& commandLine, ShowMode show) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION process{};
    // CreateProcessA may write into the command line.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE,
                        NORMAL_PRIORITY_CLASS | CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                        &process))
        return ProgramEnd::notStarted;
    CloseHandle(process.hThread);

    ProgramEnd end = ProgramEnd::ended;
    while (WaitForSingleObject(process.hProcess, kLookMilliseconds) == WAIT_TIMEOUT) {
        repaintWindows();
        if (ui_.escapePressed()) {
            TerminateProcess(process.hProcess, static_cast<UINT>(-1));
            // Gone before the caller removes its files.
            WaitForSingleObject(process.hProcess, INFINITE);
            end = ProgramEnd::cancelled;
            break;
        }
    }
    CloseHandle(process.hProcess);
    return end;
}

}  // namespace topfland
