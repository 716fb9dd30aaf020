#pragma once
// Helpers of the window tests: real input, pumping the message loop, and reading a form's tooltip.
#include <windows.h>
// (commctrl.h needs the types of windows.h)
#include <commctrl.h>

#include <functional>
#include <string>

namespace selvane::ui::win32 {

// Handles messages until the condition holds; the deadline only stops a broken run from hanging.
inline void PumpUntil(const std::function<bool()>& done) {
    DWORD deadline = GetTickCount() + 5000;
    while (!done() && GetTickCount() < deadline) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (!done()) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Handles what the last input queued, and what it led to within the given time.
inline void Settle(DWORD ms = 50) {
    DWORD until = GetTickCount() + ms;
    while (GetTickCount() < until) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(5);
    }
}

// One real mouse event; a move goes to (x, y) of the screen.
inline void SendMouse(DWORD flags, int x = 0, int y = 0) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_MOVE) {
        in.mi.dwFlags |= MOUSEEVENTF_ABSOLUTE;
        in.mi.dx = (x * 65536 + GetSystemMetrics(SM_CXSCREEN) / 2) / GetSystemMetrics(SM_CXSCREEN);
        in.mi.dy = (y * 65536 + GetSystemMetrics(SM_CYSCREEN) / 2) / GetSystemMetrics(SM_CYSCREEN);
    }
    SendInput(1, &in, sizeof in);
}

struct TooltipSearch {
    HWND owner, found;
};

// A named CALLBACK: on i686 a lambda does not convert to the stdcall WNDENUMPROC.
inline BOOL CALLBACK FindTooltip(HWND h, LPARAM l) {
    auto* s = reinterpret_cast<TooltipSearch*>(l);
    wchar_t cls[64] = {};
    GetClassNameW(h, cls, 64);
    if (GetWindow(h, GW_OWNER) == s->owner && lstrcmpiW(cls, TOOLTIPS_CLASSW) == 0) {
        s->found = h;
        return FALSE;
    }
    return TRUE;
}

// The tooltip window that a form's window owns, or none.
inline HWND TooltipOf(HWND owner) {
    TooltipSearch search{owner, nullptr};
    EnumWindows(FindTooltip, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The text the tooltip holds for its one tool, the whole client area of its owner.
inline std::wstring TipText(HWND tooltip, HWND owner) {
    wchar_t text[1024] = {};
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = owner;
    tool.uId = 1;
    tool.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
    return text;
}

}  // namespace selvane::ui::win32
