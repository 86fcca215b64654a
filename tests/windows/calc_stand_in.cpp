// A stand-in for the system calculator, which wine lacks: each start appends the path it was
// started from to the file named by SI_CALC_LOG, then it ends.
#include <windows.h>

#include <cstdio>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    char log[MAX_PATH];
    const DWORD n = GetEnvironmentVariableA("SI_CALC_LOG", log, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return 1;
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 1;
    FILE* file = std::fopen(log, "a");
    if (file == nullptr)
        return 1;
    std::fprintf(file, "%s\n", self);
    std::fclose(file);
    return 0;
}
