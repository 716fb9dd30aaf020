// Prints the caption of the window that Windows (here: Wine) holds as the foreground window, in UTF-8:
// the window that receives the keyboard, whatever the X server's own focus says.
#include <windows.h>

#include <string>

// "foreground.exe -v" adds the window class and the process id, to find out whose window it is.
// "foreground.exe set <caption>" brings the window with that caption to the foreground instead.
int wmain(int argc, wchar_t** argv) {
    if (argc > 2 && wcscmp(argv[1], L"set") == 0) {
        HWND target = FindWindowW(nullptr, argv[2]);
        return target && SetForegroundWindow(target) ? 0 : 1;
    }
    wchar_t title[512] = L"";
    HWND window = GetForegroundWindow();
    if (window) GetWindowTextW(window, title, 512);
    if (argc > 1 && wcscmp(argv[1], L"-v") == 0) {
        wchar_t className[256] = L"";
        DWORD pid = 0;
        if (window) {
            GetClassNameW(window, className, 256);
            GetWindowThreadProcessId(window, &pid);
        }
        wsprintfW(title + wcslen(title), L" | class %s | pid %lu | hwnd %p", className, pid, window);
    }
    char out[2048];
    int n = WideCharToMultiByte(CP_UTF8, 0, title, -1, out, sizeof out, nullptr, nullptr);
    DWORD written = 0;
    if (n > 1) WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out, n - 1, &written, nullptr);
    return 0;
}
