// haken.dll as shipped: the program installs and removes its hook at the main window's
// start and end; this version watches nothing, so no text is ever handed over through it.
#include <windows.h>

#define HAKEN_EXPORT extern "C" __declspec(dllexport)

HAKEN_EXPORT void WINAPI SetHook() {}

HAKEN_EXPORT void WINAPI RemoveHook() {}
