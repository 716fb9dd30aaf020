// Any keystroke string: the parser must not crash, and whichever way a call ends (read to its end,
// "No Close", a bad repeat count) no Shift, Ctrl or Alt may be left down.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "handoff/SendKeys.h"

namespace {

using namespace selvane::handoff;

class KeyStateSink : public KeyEventSink {
  public:
    void KeyEvent(std::uint8_t vk, std::uint8_t, std::uint32_t flags) override {
        down[vk] = (flags & kKeyEventKeyUp) == 0;
    }
    unsigned ScanCodeOf(std::uint8_t vk) override { return vk; }
    std::uint16_t KeyCodeOf(char c) override {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) return kNoKey;
        // Some characters carry modifiers, as on a real layout (Shift, Ctrl, Alt Gr).
        return static_cast<std::uint16_t>(((byte % 7) << 8) | (byte & 0x7F));
    }
    void ToggleNumLock() override {}
    void DispatchOwnKeyboardMessages() override {}
    void ShowMessage(const std::string&) override {}

    bool ModifierDown() const { return down[kVkShift] || down[kVkControl] || down[kVkMenu]; }

    bool down[256] = {};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KeyStateSink sink;
    const std::string keys(reinterpret_cast<const char*>(data), size);
    try {
        SendKeys(sink, keys, size % 2 == 0);
    } catch (const std::runtime_error&) {
        // A repeat count that is no integer; the modifiers must be up all the same.
    }
    if (sink.ModifierDown()) std::abort();
    return 0;
}
