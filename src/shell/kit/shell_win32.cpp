#include "shell/kit/shell_win32.h"

#include <utility>
#include <vector>

#include "shell/kit/modal_scope.h"

namespace topfland {

Shell::Shell(HINSTANCE instance, std::string programFolder)
    : instance(instance),
      db(platform, std::move(programFolder)),
      settingsPath(db.pathOf("TOPFLAND.INI")) {
    buildUnitTable(units);
    // A message box belongs to the dialog in front, which it disables and enables again;
    // the windows beside stay disabled while it waits.
    ui.setMessageBoxRunner([this](const char* text, UINT style) {
        const HWND owner = dialogOwner(*this);
        const ModalScope modal(*this, nullptr, owner);
        return MessageBoxA(IsWindow(owner) ? owner : nullptr, text, kProgramCaption, style);
    });
}

Shell::~Shell() {
    if (instanceMutex)
        CloseHandle(instanceMutex);
    if (toolbarFont)
        DeleteObject(toolbarFont);
}

std::string programFolderOf(HINSTANCE instance) {
    // Long paths are taken whole: a cut folder would put the database somewhere else.
    std::vector<char> path(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameA(instance, path.data(), static_cast<DWORD>(path.size()));
        // A length equal to the buffer size means the path was cut, so 260 characters become 520
        // and the call is repeated.
        if (length < path.size()) {
            std::string folder(path.data(), length);
            return folder.substr(0, folder.find_last_of("\\/") + 1);
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace topfland
