/*
 * Looks up two library functions once at construction and calls each only if it was found.
 */
#include "shell/platform/hook_library_win32.h"

namespace topfland {

HookLibrary::HookLibrary()
    : setHook_(library_.function<HookFunction>("SetHook")),
      removeHook_(library_.function<HookFunction>("RemoveHook")) {}

void HookLibrary::setHook() {
    if (setHook_)
        setHook_();
}

void HookLibrary::removeHook() {
    if (removeHook_)
        removeHook_();
}

}  // namespace topfland
