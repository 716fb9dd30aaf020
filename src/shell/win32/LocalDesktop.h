#pragma once
// Stands in for the hand-off engine's Win32 desktop until that lands: pauses, clipboard, shell and title
// are real; keystrokes are not sent yet.
#include <windows.h>
// (shellapi.h needs the types of windows.h)
#include <shellapi.h>

#include <string>

#include "handoff/Desktop.h"
#include "platform/win32/Utf.h"

namespace selvane::shell::win32 {

class LocalDesktop : public handoff::Desktop {
  public:
    void SendKeys(const std::string&) override {}
    void Pause(int milliseconds) override { Sleep(static_cast<DWORD>(milliseconds)); }
    std::string ClipboardText() override {
        std::string text;
        if (!OpenClipboard(nullptr)) return text;
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
            if (auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
                text = platform::win32::Narrow(wide);
                GlobalUnlock(data);
            }
        CloseClipboard();
        return text;
    }
    void SetClipboardText(const std::string&) override {}
    void ShellOpen(const std::string& address) override {
        ShellExecuteW(nullptr, L"open", platform::win32::Widen(address).c_str(), L"", L"", SW_SHOWDEFAULT);
    }
    std::string ForegroundWindowTitle() override {
        char title[256] = {};
        GetWindowTextA(GetForegroundWindow(), title, sizeof title);
        return title;
    }
};

}  // namespace selvane::shell::win32
