#pragma once
// Key events for real: keybd_event into the system's input stream, the layout's character mapping, the
// thread's Num Lock state, the waiting step and the "SendKeys" message box.
#include "handoff/SendKeys.h"
#include "platform/System.h"

namespace selvane::handoff::win32 {

class Win32KeySink : public KeyEventSink {
  public:
    // Scan codes come from the system's one wrapper of the layout's mapping.
    explicit Win32KeySink(platform::System& scanCodes) : system(scanCodes) {}

    void KeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, std::uint32_t flags) override;
    unsigned ScanCodeOf(std::uint8_t virtualKey) override;
    std::uint16_t KeyCodeOf(char character) override;
    void ToggleNumLock() override;
    void DispatchOwnKeyboardMessages() override;
    void ShowMessage(const std::string& text) override;

  private:
    platform::System& system;
};

}  // namespace selvane::handoff::win32
