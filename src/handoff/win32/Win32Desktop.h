#pragma once
// The desktop for real: SendKeys into the input stream, pauses that answer only messages sent from other
// threads, the clipboard as Unicode text and as a snapshot of all its formats, the shell's "open" (Windows'
// or Wine's) and the foreground window's ANSI title.
#include <windows.h>

#include "handoff/Desktop.h"
#include "handoff/win32/Win32KeySink.h"
#include "platform/win32/Handles.h"

namespace selvane::handoff::win32 {

class Win32Desktop : public Desktop {
  public:
    // The system gives the keystroke sender its scan codes.
    explicit Win32Desktop(platform::System& system) : keySink(system) {}

    void SendKeys(const std::string& keys) override;
    void Pause(int milliseconds) override;
    std::optional<std::string> ClipboardText() override;
    bool SetClipboardText(const std::string& text) override;
    std::unique_ptr<ClipboardSnapshot> SaveClipboard() override;
    bool RestoreClipboard(const ClipboardSnapshot& snapshot) override;
    void ShellOpen(const std::string& address) override;
    void SetOwnerWindow(void* window) override { owner = window; }
    std::string ForegroundWindowTitle() override;
    // Wine's when ntdll exports wine_get_version.
    ShellKind Shell() override;

  private:
    HWND ClipboardWindow();

    Win32KeySink keySink;
    void* owner = nullptr;
    // A message-only window that owns what we put on the clipboard.
    platform::win32::UniqueHwnd clipboardWindow;
};

}  // namespace selvane::handoff::win32
