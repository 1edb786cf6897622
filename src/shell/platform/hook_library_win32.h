// haken.dll: its hook is installed while the main window exists.
#pragma once

#include "shell/platform/loaded_library_win32.h"

namespace topfland {

class HookLibrary {
  public:
    HookLibrary();
    void setHook();
    void removeHook();

  private:
    using HookFunction = void(WINAPI*)();
    LoadedLibrary library_{"haken.dll"};
    HookFunction setHook_ = nullptr;
    HookFunction removeHook_ = nullptr;
};

}  // namespace topfland
