// Asking an open cookbook tree to build itself again after the index or the marks changed.
// The view pane, the commands and the search call it; the tree window answers the message
// by closing and opening again (tree_dialog.cpp), so none of them depends on the tree.
#pragma once

#include <windows.h>

#include "shell/kit/shell_win32.h"

namespace topfland {

inline constexpr UINT kRebuildTreeMessage = WM_APP + 0x100;

// Nothing when the tree is closed.
inline void rebuildTree(Shell& shell) {
    if (shell.windows.treeDialog)
        SendMessageA(shell.windows.treeDialog, kRebuildTreeMessage, 0, 0);
}

}  // namespace topfland
