// Closes a program's window from outside, as the taskbar's "Close window" does: WM_CLOSE to each
// visible top-level window whose title starts with the given text.
//   close_window TITLE_START
// Exit status: 0 when a window was found and told, 1 otherwise.
#include <windows.h>

#include <cwchar>

namespace {

const wchar_t* Wanted = nullptr;
int Closed = 0;

BOOL CALLBACK CloseIfWanted(HWND window, LPARAM) {
    wchar_t title[512];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, 512) > 0 &&
        std::wcsncmp(title, Wanted, std::wcslen(Wanted)) == 0) {
        PostMessageW(window, WM_CLOSE, 0, 0);
        ++Closed;
    }
    return TRUE;
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc < 2)
        return 2;
    Wanted = argv[1];
    EnumWindows(CloseIfWanted, 0);
    return Closed > 0 ? 0 : 1;
}
