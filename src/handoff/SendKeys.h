#pragma once
// The keystroke sender: turns a keystroke string ("^c", "{enter}", "{tab 4}", "+(ab)") into key events.
// The parser knows nothing of Windows; it drives a KeyEventSink, which the Win32 one
// (handoff/win32/Win32KeySink.cpp) turns into real input and tests replace by a recorder.
#include <cstdint>
#include <string>

namespace selvane::handoff {

constexpr std::uint32_t kKeyEventExtendedKey = 1;  // KEYEVENTF_EXTENDEDKEY
constexpr std::uint32_t kKeyEventKeyUp = 2;        // KEYEVENTF_KEYUP
constexpr std::uint16_t kNoKey = 0xFFFF;           // VkKeyScan: the character has no key

constexpr std::uint8_t kVkReturn = 0x0D;
constexpr std::uint8_t kVkShift = 0x10;
constexpr std::uint8_t kVkControl = 0x11;
constexpr std::uint8_t kVkMenu = 0x12;  // Alt
constexpr std::uint8_t kVkNumLock = 0x90;

class KeyEventSink {
  public:
    virtual ~KeyEventSink() = default;
    // One synthesised event (keybd_event).
    virtual void KeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, std::uint32_t flags) = 0;
    // Virtual key to scan code (MapVirtualKeyA, mode 0); only the low byte is used.
    virtual unsigned ScanCodeOf(std::uint8_t virtualKey) = 0;
    // Character to key code: virtual key in the low byte, 1 = Shift, 2 = Ctrl, 4 = Alt in the high byte;
    // kNoKey when the layout has no key for it (VkKeyScanA).
    virtual std::uint16_t KeyCodeOf(char character) = 0;
    // Flips the Num Lock bit of the calling thread's key-state table; no event is synthesised.
    virtual void ToggleNumLock() = 0;
    // The waiting step: dispatches the keyboard messages queued for the calling thread's own windows.
    virtual void DispatchOwnKeyboardMessages() = 0;
    // A modal message box captioned "SendKeys".
    virtual void ShowMessage(const std::string& text) = 0;
};

// Sends the keystroke string (read up to its first zero byte). True when it was read to its end, false
// for the empty string and for a "{" without "}" ("No Close"). A repeat count that is no integer throws
// std::runtime_error. Whichever way it ends, every modifier that "+", "^" or "!" pressed is released.
bool SendKeys(KeyEventSink& sink, const std::string& keys, bool wait);

}  // namespace selvane::handoff
