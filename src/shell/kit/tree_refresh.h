// Asking an open cookbook tree to build itself again if the index or the marks changed since
// its build. The main window calls it when a command or a hand-over is done, the view pane
// after its commands, the search after a run; the tree window answers the message by
// closing and opening again when the index is no longer the one it was built from
// (tree_dialog.cpp), so no command needs to know the tree or whether it changed anything.
#pragma once

#include <windows.h>

#include "shell/kit/shell_win32.h"

namespace topfland {

inline constexpr UINT kRebuildTreeMessage = WM_APP + 0x100;

// Nothing when the tree is closed or still up to date.
inline void rebuildTree(Shell& shell) {
    if (shell.windows.treeDialog)
        SendMessageA(shell.windows.treeDialog, kRebuildTreeMessage, 0, 0);
}

}  // namespace topfland
