// <windows.h> first: the others build on it.
#include <windows.h>

#include <shellapi.h>

#include <string>

#include "platform/launcher.h"

bool LaunchCalculator() {
    // The system's own calculator by its full path: a bare "calc.exe" would be looked for in the
    // current folder first, where anyone may have put a program of that name.
    char folder[MAX_PATH];
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    const std::string program = std::string(folder, length) + "\\calc.exe";
    // The active window owns whatever message the shell shows if the start fails.
    const HINSTANCE result =
        ShellExecuteA(GetActiveWindow(), nullptr, program.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}
