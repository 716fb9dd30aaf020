/*
 * Reports whether a key, mouse button or wheel direction is down, and converts key codes to names
 * and back. Wheel codes never reach the system: IsKeyDown consumes WheelCounter instead. A name
 * comes from the fixed table first, then from the active layout through the key's scan code.
 * KeyNameToCode asks for up to 256 names per call, so LayoutKeyCodes keeps each result until
 * FollowLayout sees another layout.
 */
#include "shell/KeyNames.h"

#include "platform/System.h"

namespace selvane {

std::int32_t WheelCounter = 0;

namespace {

struct KeyName {
    int code;
    const char* name;
};

// Names the layouts disagree on, or that the system does not give for mouse buttons and the wheel.
constexpr KeyName kFixedNames[] = {
    {0x01, "Left Mouse Button"},
    {0x02, "Right Mouse Button"},
    {0x04, "Middle Mouse Button"},
    {0x13, "Pause"},
    {0x21, "Page up"},
    {0x22, "Page down"},
    {0x23, "End"},
    {0x24, "Home"},
    {0x25, "Left"},
    {0x26, "Up"},
    {0x27, "Right"},
    {0x28, "Down"},
    {0x2C, "Print Screen"},
    {0x2D, "Insert"},
    {0x2E, "Delete"},
    {0x5B, "Left Win"},
    {0x5C, "Right Win"},
    {0x5D, "Application Key"},
    {0x6F, "Num /"},
    {0x86, "Mouse Wheel Up"},
    {0x87, "Mouse Wheel Down"},
    {0x90, "Num Lock"},
    {0xBA, ";"},
    {0xBC, "<"},
    {0xBE, ">"},
    {0xBF, "/"},
    {0xC0, "~"},
    {0xDB, "["},
    {0xDC, "\\"},
    {0xDD, "]"},
    {0xDE, "'"},
};

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// Reports a notch only in the asked direction, then zeroes the whole counter: with WheelCounter at
// 3, asking up returns true once and false afterwards until a new notch arrives, while asking down
// leaves the 3 untouched.
bool TakeWheelNotch(bool up) {
    bool pending = up ? WheelCounter > 0 : WheelCounter < 0;
    if (pending) WheelCounter = 0;
    return pending;
}

}  // namespace

bool IsKeyDown(int code) {
    if (code == kWheelUpCode) return TakeWheelNotch(true);
    if (code == kWheelDownCode) return TakeWheelNotch(false);
    // Rejects codes outside 0..255, such as the -1 that KeyNameToCode returns for an unknown name,
    // before the system is queried.
    if (code < 0 || code > 0xFF) return false;
    // Only "down now" counts; the "pressed since the last query" bit would report stale taps.
    auto state = static_cast<std::uint16_t>(platform::CurrentSystem().AsyncKeyState(code));
    return (state & 0x8000u) != 0;
}

std::string KeyCodeToName(int code) {
    for (const auto& key : kFixedNames)
        if (key.code == code) return key.name;
    auto& system = platform::CurrentSystem();
    unsigned scanCode = system.MapVirtualKeyToScanCode(static_cast<unsigned>(code));
    // The scan code's low byte in bits 16..23 and nothing else: no extended-key bit.
    long keyMessageParam = static_cast<long>(scanCode & 0xFFu) << 16;
    return system.KeyNameText(keyMessageParam);
}

int KeyNameToCode(const std::string& name) {
    // Scans the codes in ascending order, so a name shared by two codes yields the lower one.
    for (int code = 0; code <= 0xFF; ++code)
        if (EqualsIgnoringAsciiCase(KeyCodeToName(code), name)) return code;
    return -1;
}

void LayoutKeyCodes::FollowLayout() {
    std::uintptr_t now = platform::CurrentSystem().KeyboardLayout();
    if (layout == now) return;
    layout = now;
    codes.clear();
}

int LayoutKeyCodes::Code(const std::string& name) {
    if (!layout) FollowLayout();
    for (const auto& [known, code] : codes)
        if (known == name) return code;
    int code = KeyNameToCode(name);
    // An unknown name is stored too, as -1, so it is not scanned again under the same layout.
    codes.emplace_back(name, code);
    return code;
}

}  // namespace selvane
