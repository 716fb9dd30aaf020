// A dialog box (a message box) of another program, found by its caption: "dialog.exe text <caption>"
// prints the texts of its static controls in UTF-8, one a line; "dialog.exe ok <caption>" presses its OK
// button. Exit code 1 when no dialog has that caption.
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

BOOL CALLBACK PrintStatic(HWND child, LPARAM) {
    wchar_t className[64] = L"";
    GetClassNameW(child, className, 64);
    if (_wcsicmp(className, L"Static") != 0) return TRUE;
    wchar_t text[4096] = L"";
    GetWindowTextW(child, text, 4096);
    if (!*text) return TRUE;
    char out[16384];
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, out, sizeof out, nullptr, nullptr);
    std::string line(out, n > 0 ? static_cast<size_t>(n - 1) : 0);
    line += '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written,
              nullptr);
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 2;
    HWND box = FindWindowW(L"#32770", argv[2]);
    if (!box) return 1;
    if (wcscmp(argv[1], L"text") == 0) {
        EnumChildWindows(box, PrintStatic, 0);
        return 0;
    }
    if (wcscmp(argv[1], L"ok") == 0) return PostMessageW(box, WM_COMMAND, IDOK, 0) ? 0 : 1;
    return 2;
}
