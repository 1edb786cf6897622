#include <windows.h>
extern "C" __declspec(dllexport) void WINAPI SetHook() {}
