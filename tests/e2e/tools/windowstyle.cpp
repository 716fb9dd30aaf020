// Prints the extended window style of the first top-level window with the given caption, as the window's
// own program set it: "windowstyle.exe <caption>" writes "0x" and eight hex digits. Exit code 1 when there is
// no such window.
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) return 1;
    char out[16];
    int n =
        snprintf(out, sizeof out, "0x%08lx", static_cast<unsigned long>(GetWindowLongW(window, GWL_EXSTYLE)));
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out, static_cast<DWORD>(n), &written, nullptr);
    return 0;
}
