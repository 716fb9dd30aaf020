// A bare program that makes the Windows calls of one press of a two-button picture on the shell path and
// nothing else, for `scripts/measure --presses --bare`: what Wine (and the emulator) alone hold after the
// same presses. A no-activate, topmost window where Selvane's main window stands (663 x 657, centred,
// captioned Form1); a left release or a right press on it runs, on the GUI thread: the foreground window's
// title, a 150 ms pause, Ctrl+C by keybd_event, a 250 ms pause, the clipboard's text (opened for a
// message-only window), and ShellExecuteW with the window as owner of DuckDuckGo's address (left) or
// Google's (right) around that text. The pauses answer only sent messages, as Selvane's do. At its start
// it opens a first page, as Selvane's first run does.
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <string>

namespace {

constexpr int kWidth = 663, kHeight = 657;
HWND clipboardWindow;
std::wstring selection;

void PauseAnsweringSentMessages(DWORD milliseconds) {
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    const LONGLONG duration = frequency.QuadPart * milliseconds / 1000;
    for (;;) {
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        QueryPerformanceCounter(&now);
        const LONGLONG left = duration - (now.QuadPart - start.QuadPart);
        if (left <= 0) return;
        const auto leftMs = static_cast<DWORD>((left * 1000 + frequency.QuadPart - 1) / frequency.QuadPart);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, leftMs, QS_SENDMESSAGE);
    }
}

void Key(BYTE virtualKey, DWORD flags) {
    keybd_event(virtualKey, static_cast<BYTE>(MapVirtualKeyW(virtualKey, 0)), flags, 0);
    MSG message;
    while (PeekMessageA(&message, nullptr, WM_KEYFIRST, 0x108, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void ReadClipboard() {
    if (!OpenClipboard(clipboardWindow)) return;
    HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    if (const void* data = memory ? GlobalLock(memory) : nullptr) {
        selection.assign(static_cast<const wchar_t*>(data));
        GlobalUnlock(memory);
    }
    CloseClipboard();
}

void Press(HWND window, bool left) {
    char title[512] = {};
    if (HWND front = GetForegroundWindow()) GetWindowTextA(front, title, sizeof title);
    PauseAnsweringSentMessages(150);
    Key(VK_CONTROL, 0);
    Key('C', 0);
    Key('C', KEYEVENTF_KEYUP);
    Key(VK_CONTROL, KEYEVENTF_KEYUP);
    PauseAnsweringSentMessages(250);
    ReadClipboard();
    const std::wstring address =
        left ? L"https://duckduckgo.com/?q=" + selection
             : L"https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=" + selection + L"&lr=lang_us&hl=us&num=100";
    ShellExecuteW(window, L"open", address.c_str(), L"", L"", SW_SHOWDEFAULT);
}

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
            Press(window, message == WM_LBUTTONUP);
            return 0;
        case WM_CLOSE:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int wmain() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Proc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = L"PressProbe";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, L"PressProbe", L"Form1", WS_POPUP,
                                  (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2,
                                  (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2, kWidth, kHeight,
                                  GetDesktopWindow(), nullptr, windowClass.hInstance, nullptr);
    clipboardWindow = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      windowClass.hInstance, nullptr);
    if (!window || !clipboardWindow) return 1;
    ShowWindow(window, SW_SHOWNOACTIVATE);
    ShellExecuteW(window, L"open", L"https://www.selvane.org/welcome/firststart.html", L"", L"",
                  SW_SHOWDEFAULT);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
