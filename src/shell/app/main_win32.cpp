// The entry point: one shell for the program's folder, start-up, then the message loop.
#include <windows.h>

#include "shell/app/message_loop_win32.h"
#include "shell/kit/shell_win32.h"
#include "shell/app/startup_win32.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    topfland::Shell shell(instance, topfland::programFolderOf(instance));
    if (!topfland::startProgram(shell))
        return 0;
    return topfland::runMessageLoop(shell);
}
