#pragma once
// The desktop as the hand-off engine sees it: keystrokes to the application in front, blocking pauses,
// the clipboard as text and as a whole, the shell's "open" (and which shell that is) and the title of the
// window in front. The Win32 one does it for real (handoff/win32/Win32Desktop.cpp); the test fake records
// every step as a trace.
#include <memory>
#include <optional>
#include <string>

namespace selvane::handoff {

// The shell that opens the addresses: Windows' own, or Wine's (whose limit on an address is lower).
enum class ShellKind { Windows, Wine };

// What the clipboard held, in every format that can be put back; only the desktop that took it reads it.
class ClipboardSnapshot {
  public:
    virtual ~ClipboardSnapshot() = default;
};

class Desktop {
  public:
    virtual ~Desktop() = default;
    // A keystroke string in the syntax of SendKeys, sent with waiting on.
    virtual void SendKeys(const std::string& keys) = 0;
    virtual void Pause(int milliseconds) = 0;
    // UTF-8; empty when the clipboard holds no text; nothing when it could not be opened (another program
    // holds it), which says nothing about what was selected.
    virtual std::optional<std::string> ClipboardText() = 0;
    // False when the text could not be put there (another program holds the clipboard, no memory).
    virtual bool SetClipboardText(const std::string& text) = 0;
    // The clipboard as it stands, in all the formats that can be put back; null when it could not be
    // opened.
    virtual std::unique_ptr<ClipboardSnapshot> SaveClipboard() = 0;
    // Replaces what the clipboard holds by what the snapshot holds; false when it could not.
    virtual bool RestoreClipboard(const ClipboardSnapshot& snapshot) = 0;
    // The shell's "open" of an address, owned by the owner window; the result is ignored.
    virtual void ShellOpen(const std::string& address) = 0;
    // The main window, once it exists, as the platform's handle (null before).
    virtual void SetOwnerWindow(void* window) = 0;
    // Title of the foreground window as ANSI bytes, trimmed; empty when no window is in front.
    virtual std::string ForegroundWindowTitle() = 0;
    // The shell that ShellOpen calls.
    virtual ShellKind Shell() = 0;
};

}  // namespace selvane::handoff
