// A window that Selvane takes for a browser: its title ends in " - Google Chrome" and its address field
// (an EDIT control with the focus) logs what a keystroke hand-off does to it.
//   browserlike.exe <log file> [initial text, selected at start] [title]
// Log lines (UTF-8): "key <vk> [ctrl] [shift] [alt]" for every key press that reaches the field,
// "enter <text of the field>" after each Enter. Ctrl+L selects the whole field, as a browser's does;
// Ctrl+C and Ctrl+V are the EDIT control's own.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::wstring gLogPath;
HWND gEdit = nullptr;

std::string Utf8(const std::wstring& text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &out[0], size, nullptr, nullptr);
    return out;
}

void Log(const std::string& line) {
    HANDLE file = CreateFileW(gLogPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    std::string data = line + "\n";
    DWORD written = 0;
    WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
    CloseHandle(file);
}

std::wstring FieldText() {
    int length = GetWindowTextLengthW(gEdit);
    std::wstring text(length + 1, L'\0');
    GetWindowTextW(gEdit, &text[0], length + 1);
    text.resize(length);
    return text;
}

void LogKey(WPARAM vk) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "key 0x%02X", static_cast<unsigned>(vk));
    std::string line = buffer;
    if (GetKeyState(VK_CONTROL) < 0) line += " ctrl";
    if (GetKeyState(VK_SHIFT) < 0) line += " shift";
    if (GetKeyState(VK_MENU) < 0) line += " alt";
    Log(line);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            MoveWindow(gEdit, 0, 0, LOWORD(lParam), 28, TRUE);
            return 0;
        case WM_SETFOCUS:
            SetFocus(gEdit);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    gLogPath = argv[1];
    const wchar_t* initialText = argc > 2 ? argv[2] : L"";
    const wchar_t* title = argc > 3 ? argv[3] : L"New Tab - Google Chrome";

    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"SelvaneBrowserLike";
    RegisterClassW(&windowClass);

    HWND window = CreateWindowExW(0, windowClass.lpszClassName, title, WS_OVERLAPPEDWINDOW, 900, 100, 600,
                                  200, nullptr, nullptr, instance, nullptr);
    gEdit = CreateWindowExW(0, L"EDIT", initialText, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0, 0,
                            600, 28, window, nullptr, instance, nullptr);
    SendMessageW(gEdit, EM_LIMITTEXT, 0, 0);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(gEdit);
    SendMessageW(gEdit, EM_SETSEL, 0, -1);
    Log("ready");

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.hwnd == gEdit && msg.message == WM_KEYDOWN) {
            LogKey(msg.wParam);
            if (msg.wParam == 'L' && GetKeyState(VK_CONTROL) < 0) {
                SendMessageW(gEdit, EM_SETSEL, 0, -1);
                continue;
            }
            if (msg.wParam == VK_RETURN) {
                Log("enter " + Utf8(FieldText()));
                continue;
            }
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
