// A bare program that makes the Windows calls of one press of a two-button picture on the shell path and
// nothing else, for `scripts/measure --presses --bare`: what Wine (and the emulator) alone hold after the
// same presses. A no-activate, topmost window where Selvane's main window stands (663 x 657, centred,
// captioned Form1), with none of Selvane's controls, painting, hints or timers; a left release or a right
// press on it runs, on the GUI thread and through the program's own desktop (Win32Desktop): the foreground
// title, a 150 ms pause, "^c", a 250 ms pause, the clipboard's text, and the shell's "open", with the
// window as owner, of DuckDuckGo's address (left) or Google's (right) around that text. At its start it
// opens a first page, as Selvane's first run does.
#include <windows.h>

#include <string>

#include "handoff/win32/Win32Desktop.h"
#include "platform/win32/Win32System.h"

namespace {

constexpr int kWidth = 663, kHeight = 657;
selvane::handoff::win32::Win32Desktop* desktop;

void Press(bool left) {
    desktop->ForegroundWindowTitle();
    desktop->Pause(150);
    desktop->SendKeys("^c");
    desktop->Pause(250);
    const std::optional<std::string> text = desktop->ClipboardText();
    if (!text) return;
    desktop->ShellOpen(left ? "https://duckduckgo.com/?q=" + *text
                            : "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=" + *text +
                                  "&lr=lang_us&hl=us&num=100");
}

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
            Press(message == WM_LBUTTONUP);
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
    selvane::platform::win32::Win32System system;
    selvane::handoff::win32::Win32Desktop realDesktop(system);
    desktop = &realDesktop;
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
    if (!window) return 1;
    realDesktop.SetOwnerWindow(window);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    realDesktop.ShellOpen("https://www.selvane.org/welcome/firststart.html");
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
