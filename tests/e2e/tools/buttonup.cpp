// A left button release that no press came before, as a window gets it when the press went to another
// window that was in front and is gone (a popup menu that closed on it): "buttonup.exe <caption> <x> <y>"
// posts WM_LBUTTONUP at the client point (x, y) of the first window with that exact caption. Exit code 1
// when there is none.
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) return 2;
    HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) return 1;
    const int x = static_cast<int>(wcstol(argv[2], nullptr, 10));
    const int y = static_cast<int>(wcstol(argv[3], nullptr, 10));
    return PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y)) ? 0 : 1;
}
