#pragma once
// The desktop for real: SendKeys into the input stream, Sleep, the clipboard as Unicode text, the shell's
// "open" and the foreground window's ANSI title.
#include "handoff/Desktop.h"
#include "handoff/win32/Win32KeySink.h"

namespace selvane::handoff::win32 {

class Win32Desktop : public Desktop {
  public:
    // The system gives the keystroke sender its scan codes.
    explicit Win32Desktop(platform::System& system) : keySink(system) {}
    ~Win32Desktop() override;
    Win32Desktop(const Win32Desktop&) = delete;
    Win32Desktop& operator=(const Win32Desktop&) = delete;

    // The owner window of the shell's "open" (the main window); null until set.
    void SetOwnerWindow(void* hwnd) { owner = hwnd; }

    void SendKeys(const std::string& keys) override;
    void Pause(int milliseconds) override;
    std::string ClipboardText() override;
    bool SetClipboardText(const std::string& text) override;
    void ShellOpen(const std::string& address) override;
    std::string ForegroundWindowTitle() override;

  private:
    void* ClipboardWindow();

    Win32KeySink keySink;
    void* owner = nullptr;
    void* clipboardWindow = nullptr;  // a message-only window that owns what we put on the clipboard
};

}  // namespace selvane::handoff::win32
