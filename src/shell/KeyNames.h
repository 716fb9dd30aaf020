#pragma once
// Keys and mouse buttons named by text, as the global trigger watches them. Codes are virtual-key codes;
// 0x86 and 0x87 stand for the mouse wheel here and never reach the system's key-state query.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace selvane {

// Pending wheel notches: positive up, negative down. Only IsKeyDown reads it (and clears a reported notch).
extern std::int32_t WheelCounter;

constexpr int kWheelUpCode = 0x86;
constexpr int kWheelDownCode = 0x87;

// True when the key or button is down at this moment; an invalid code such as -1 is never down.
bool IsKeyDown(int code);
// The fixed name of the code, else the active keyboard layout's name of its key (empty when it has none).
std::string KeyCodeToName(int code);
// The lowest code 0..255 whose name equals the text, ignoring ASCII letter case; -1 when none does.
int KeyNameToCode(const std::string& name);

// KeyNameToCode for a few names, each looked up once per keyboard layout. The system's names of the keys
// follow only the layout of the thread that asks, so with the layout unchanged no name is asked again.
class LayoutKeyCodes {
  public:
    // Reads the layout and forgets every code when it changed since the last call: once per sample.
    void FollowLayout();
    // The name's code under the layout last followed (followed now when none was yet).
    int Code(const std::string& name);

  private:
    std::optional<std::uintptr_t> layout;
    std::vector<std::pair<std::string, int>> codes;
};

}  // namespace selvane
