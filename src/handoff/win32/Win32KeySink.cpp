/*
 * Carries each key event of the keystroke sender to the real system: keystrokes go into the input
 * stream through keybd_event, scan codes and character codes come from the active layout, and Num
 * Lock and pending keyboard messages are handled for the calling thread.
 */
#include "handoff/win32/Win32KeySink.h"

#include <windows.h>

namespace selvane::handoff::win32 {

void Win32KeySink::KeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, std::uint32_t flags) {
    keybd_event(virtualKey, scanCode, flags, 0);
}

unsigned Win32KeySink::ScanCodeOf(std::uint8_t virtualKey) {
    return system.MapVirtualKeyToScanCode(virtualKey);
}

std::uint16_t Win32KeySink::KeyCodeOf(char character) {
    return static_cast<std::uint16_t>(VkKeyScanA(character));
}

void Win32KeySink::ToggleNumLock() {
    const bool on = (GetKeyState(VK_NUMLOCK) & 1) != 0;
    BYTE keys[256] = {};
    if (!GetKeyboardState(keys)) return;
    // Only the low bit, the toggle state, is flipped; if the key state cannot be read, nothing
    // changes.
    keys[VK_NUMLOCK] =
        on ? static_cast<BYTE>(keys[VK_NUMLOCK] & ~1) : static_cast<BYTE>(keys[VK_NUMLOCK] | 1);
    SetKeyboardState(keys);
}

// WM_KEYDOWN .. WM_SYSDEADCHAR; WM_KEYLAST moves with _WIN32_WINNT, so the range is spelled out.
constexpr UINT kFirstKeyboardMessage = 0x100;
constexpr UINT kLastKeyboardMessage = 0x108;

void Win32KeySink::DispatchOwnKeyboardMessages() {
    MSG msg;
    // Removes only keyboard messages, so any other queued message waits for the normal loop.
    while (PeekMessageA(&msg, nullptr, kFirstKeyboardMessage, kLastKeyboardMessage, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void Win32KeySink::ShowMessage(const std::string& text) {
    MessageBoxA(nullptr, text.c_str(), "SendKeys", MB_OK);
}

}  // namespace selvane::handoff::win32
