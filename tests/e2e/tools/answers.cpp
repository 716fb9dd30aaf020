// Tells whether a program's window thread answers: "answers.exe <caption> <ms>" sends WM_NULL to the
// first window with that exact caption and waits at most that long for the reply. Exit code 0 when it
// answered, 1 when there is no such window, 2 when it did not answer in time.
#include <windows.h>

#include <cstdlib>

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 3;
    HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) return 1;
    DWORD_PTR result = 0;
    const auto timeout = static_cast<UINT>(_wtoi(argv[2]));
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, timeout, &result) ? 0 : 2;
}
