// Closes a top-level window the way a user's close does: "closewindow.exe <caption>" posts WM_CLOSE to
// the first window with that exact caption. Exit code 1 when there is none.
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) return 1;
    return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
}
