/*
 * Parses a keystroke string byte by byte and turns it into key-down and key-up calls on a
 * KeyEventSink. SendKeys builds one KeySender per call. Send bounds the string at its first zero
 * byte and Parse dispatches on each byte. Brace groups, plain characters and modifiers all end in
 * SendKeyDown, which emits through Emit. The flags shiftHeld, ctrlHeld, altHeld and group carry
 * state from byte to byte: "+", "^" and "!" press a modifier and set its flag, and the next key
 * releases it unless a "(" group is open. ReleaseEverything runs on every exit, whether the call
 * returns or throws.
 */
#include "handoff/SendKeys.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace selvane::handoff {
namespace {

// One row of the name table: a brace-group name in upper case and the virtual key it sends.
struct KeyName {
    std::string_view name;
    std::uint8_t virtualKey;
};

// Ascending byte order, so a bisection finds any row.
constexpr std::array<KeyName, 41> kSendKeysNameTable{{
    {"BACKSPACE", 0x08}, {"BKSP", 0x08},  {"BREAK", 0x03},  {"BS", 0x08},         {"CAPSLOCK", 0x14},
    {"CLEAR", 0x0C},     {"DEL", 0x2E},   {"DELETE", 0x2E}, {"DOWN", 0x28},       {"END", 0x23},
    {"ENTER", 0x0D},     {"ESC", 0x1B},   {"ESCAPE", 0x1B}, {"F1", 0x70},         {"F10", 0x79},
    {"F11", 0x7A},       {"F12", 0x7B},   {"F13", 0x7C},    {"F14", 0x7D},        {"F15", 0x7E},
    {"F16", 0x7F},       {"F2", 0x71},    {"F3", 0x72},     {"F4", 0x73},         {"F5", 0x74},
    {"F6", 0x75},        {"F7", 0x76},    {"F8", 0x77},     {"F9", 0x78},         {"HELP", 0x2F},
    {"HOME", 0x24},      {"INS", 0x2D},   {"LEFT", 0x25},   {"NUMLOCK", 0x90},    {"PGDN", 0x22},
    {"PGUP", 0x21},      {"PRTSC", 0x2A}, {"RIGHT", 0x27},  {"SCROLLLOCK", 0x91}, {"TAB", 0x09},
    {"UP", 0x26},
}};

// Longest brace text kept; bytes past the twentieth are still read up to the closing brace, but
// are dropped.
constexpr std::size_t kMaxBraceText = 20;
constexpr std::uint16_t kLeftBraceCode = 0x01DB;   // Shift + the bracket key: "{" on a US layout
constexpr std::uint16_t kRightBraceCode = 0x01DD;  // Shift + the other bracket key: "}"

// True for the keys the table names PGUP through DOWN, INS and DEL; their events carry the
// extended-key flag.
bool IsExtendedKey(std::uint8_t vk) {
    return (vk >= 0x21 && vk <= 0x28) || vk == 0x2D || vk == 0x2E;
}

// The Shift bit in a key code's high byte, in the same layout as KeyCodeOf returns.
constexpr std::uint16_t kShiftBit = 0x0100;

// A layout without Latin letters (Cyrillic, Greek) has no key for them, yet its Ctrl+C, Ctrl+V ... are the
// keys 'C', 'V': a letter the layout lacks falls back to its virtual key, a capital with Shift, as on a US
// layout. Other characters the layout lacks stay without a key.
std::uint16_t KeyCodeOfCharacter(KeyEventSink& sink, char c) {
    const std::uint16_t code = sink.KeyCodeOf(c);
    if (code != kNoKey) return code;
    // Example: a 'c' the layout lacks becomes 0x43, plain C; a 'C' it lacks becomes 0x0143, Shift
    // plus C.
    if (c >= 'a' && c <= 'z') return static_cast<std::uint16_t>('A' + (c - 'a'));
    if (c >= 'A' && c <= 'Z') return static_cast<std::uint16_t>(kShiftBit | static_cast<unsigned char>(c));
    return kNoKey;
}

// Upper-cases ASCII letters only, so brace names match the table whatever their case ("{Enter}" ->
// "ENTER"); other bytes pass unchanged.
char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The string-to-integer conversion of a repeat count: an optional sign and decimal digits, within 32 bits.
long ParseRepeatCount(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // A sign alone or an empty count is no number: "{tab }" leaves "" after the blank and throws
    // here.
    if (i == text.size()) throw std::runtime_error("\"" + text + "\" is not a valid integer value");
    long long value = 0;
    for (; i < text.size(); ++i) {
        // The bound is checked before each multiplication, so value stays well inside long long:
        // at most 0x80000000 * 10 + 9 before the range check below.
        if (text[i] < '0' || text[i] > '9' || value > 0x80000000LL)
            throw std::runtime_error("\"" + text + "\" is not a valid integer value");
        value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    // Accepts -2147483648 through 2147483647. "+4" gives 4, "4x" throws.
    if (value > 0x7FFFFFFFLL || value < -0x80000000LL)
        throw std::runtime_error("\"" + text + "\" is not a valid integer value");
    return static_cast<long>(value);
}

// The state of one call.
class KeySender {
  public:
    KeySender(KeyEventSink& sink, bool wait) : sink(sink), wait(wait) {}

    bool Send(const std::string& keys) {
        // Reading stops at the first zero byte. An empty result sends nothing and returns false.
        const std::size_t length = std::min(keys.size(), std::strlen(keys.c_str()));
        if (length == 0) return false;
        try {
            const bool result = Parse(keys.c_str(), length);
            // Modifiers still held, such as from an unclosed "(" or a trailing "+", are released
            // before returning or rethrowing.
            ReleaseEverything();
            return result;
        } catch (...) {
            ReleaseEverything();
            throw;
        }
    }

  private:
    bool Parse(const char* keys, std::size_t length) {
        std::size_t pos = 0;
        while (pos < length) {
            const char c = keys[pos];
            switch (c) {
                case '+':
                    Hold(shiftHeld, kVkShift);
                    ++pos;
                    break;
                case '^':
                    Hold(ctrlHeld, kVkControl);
                    ++pos;
                    break;
                case '!':
                    Hold(altHeld, kVkMenu);
                    ++pos;
                    break;
                case '(':
                    // Keeps held modifiers down across the following keys until ')': "+(ab)" gives
                    // Shift down, a, b, Shift up.
                    group = true;
                    ++pos;
                    break;
                case ')':
                    group = false;
                    ReleaseHeldModifiers();
                    ++pos;
                    break;
                case '~':
                    // Presses and releases Enter without modifier keys of its own, then lets go of
                    // any held ones.
                    SendKeyDown(kVkReturn, 1, true);
                    ReleaseHeldModifiers();
                    ++pos;
                    break;
                case '{':
                    if (!BraceGroup(keys, length, pos)) return false;
                    break;
                default: {
                    const std::uint16_t code = KeyCodeOfCharacter(sink, c);
                    // A character with no key shows a message and is skipped; parsing goes on with
                    // the next byte.
                    if (code == kNoKey) {
                        sink.ShowMessage("Invalid KeyName");
                    } else {
                        SendKeyWithModifiers(code, 1, true);
                        ReleaseHeldModifiers();
                    }
                    ++pos;
                }
            }
        }
        return true;
    }

    // pos is at the "{"; moves it past the group. False when the group has no closing brace.
    bool BraceGroup(const char* keys, std::size_t length, std::size_t& pos) {
        if (pos + 1 < length && keys[pos + 1] == '{') {
            // Sends Shift down, the bracket key down and up, then Shift up.
            SendKeyWithModifiers(kLeftBraceCode, 1, true);
            ReleaseHeldModifiers();
            pos += 3;  // whatever the third byte is
            return true;
        }
        std::string text;
        bool closed = false;
        // Collects up to the first '}' after the opening brace. So "{}}" closes at once with empty
        // text, and the check below sends a '}'.
        for (++pos; pos < length; ++pos) {
            if (keys[pos] == '}') {
                closed = true;
                ++pos;
                break;
            }
            if (text.size() < kMaxBraceText) text += UpperAscii(keys[pos]);
        }
        if (!closed) {
            sink.ShowMessage("No Close");
            return false;
        }
        if (pos < length && keys[pos] == '}') {
            SendKeyWithModifiers(kRightBraceCode, 1, true);
            ReleaseHeldModifiers();
            ++pos;
            return true;
        }
        unsigned count = 1;
        // Example "{tab 4}": the text "TAB 4" splits at the blank into count 4 and name "TAB". The
        // table maps that name to 0x09, which is pressed and released four times.
        if (const auto blank = text.find(' '); blank != std::string::npos) {
            count = static_cast<std::uint16_t>(ParseRepeatCount(text.substr(blank + 1)));
            text.resize(blank);
        }
        const std::uint16_t code =
            text.size() == 1 ? KeyCodeOfCharacter(sink, text[0]) : LookUpSendKeyName(text);
        // An unknown name has already shown its message. The group is used up and parsing goes on.
        if (code == kNoKey) return true;
        SendKeyWithModifiers(code, count, true);
        ReleaseHeldModifiers();
        return true;
    }

    std::uint16_t LookUpSendKeyName(const std::string& text) {
        // Bisection over the sorted table. In byte order "F10" sorts before "F2", matching the
        // table's order.
        const auto row = std::lower_bound(kSendKeysNameTable.begin(), kSendKeysNameTable.end(), text,
                                          [](const KeyName& k, const std::string& t) { return k.name < t; });
        if (row != kSendKeysNameTable.end() && row->name == text) return row->virtualKey;
        sink.ShowMessage("Invalid Key Name");
        return kNoKey;
    }

    // Presses the modifier without a key-up and remembers it, for ReleaseHeldModifiers to undo.
    void Hold(bool& held, std::uint8_t vk) {
        held = true;
        SendKeyDown(vk, 1, false);
    }

    void SendKeyWithModifiers(std::uint16_t code, unsigned count, bool release) {
        // The high byte lists the modifiers this character needs. Each is pressed just around this
        // key and released after it, apart from any held by "+", "^" or "!". Example 0x01DB: Shift
        // down, 0xDB down and up, Shift up.
        const unsigned modifiers = code >> 8;
        if (modifiers & 1) SendKeyDown(kVkShift, 1, false);
        if (modifiers & 2) SendKeyDown(kVkControl, 1, false);
        if (modifiers & 4) SendKeyDown(kVkMenu, 1, false);
        SendKeyDown(static_cast<std::uint8_t>(code & 0xFF), count, release);
        if (modifiers & 1) SendKeyUp(kVkShift);
        if (modifiers & 2) SendKeyUp(kVkControl);
        if (modifiers & 4) SendKeyUp(kVkMenu);
    }

    void SendKeyDown(std::uint8_t vk, unsigned count, bool release) {
        // Num Lock is flipped in the key-state table rather than sent; count and release play no
        // part for it.
        if (vk == kVkNumLock) {
            sink.ToggleNumLock();
            return;
        }
        const auto scan = static_cast<std::uint8_t>(sink.ScanCodeOf(vk) & 0xFF);
        const std::uint32_t flags = IsExtendedKey(vk) ? kKeyEventExtendedKey : 0;
        for (unsigned i = 0; i < count; ++i) {
            // With release, each repetition is a full press and release; without it, each
            // repetition is a key-down only.
            Emit(vk, scan, flags);
            if (release) Emit(vk, scan, flags | kKeyEventKeyUp);
        }
    }

    void SendKeyUp(std::uint8_t vk) {
        Emit(vk, static_cast<std::uint8_t>(sink.ScanCodeOf(vk) & 0xFF), kKeyEventKeyUp);
    }

    void ReleaseHeldModifiers() {
        // Inside a "(" group nothing is released; the flags stay set until ')' or the end of the
        // call.
        if (group) return;
        if (shiftHeld) SendKeyUp(kVkShift);
        if (ctrlHeld) SendKeyUp(kVkControl);
        if (altHeld) SendKeyUp(kVkMenu);
        shiftHeld = ctrlHeld = altHeld = false;
    }

    // Every way out of a call: a "(" group still open, "No Close" and a bad repeat count included, so
    // that no Shift, Ctrl or Alt stays down for the whole desktop.
    void ReleaseEverything() {
        group = false;
        ReleaseHeldModifiers();
    }

    void Emit(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) {
        sink.KeyEvent(vk, scan, flags);
        // With wait, the thread's own keyboard messages are dispatched after every single event.
        if (wait) sink.DispatchOwnKeyboardMessages();
    }

    KeyEventSink& sink;
    const bool wait;
    bool shiftHeld = false, ctrlHeld = false, altHeld = false;
    bool group = false;
};

}  // namespace

// A fresh KeySender for each call, so no held modifier or open group carries over from an earlier
// string.
bool SendKeys(KeyEventSink& sink, const std::string& keys, bool wait) {
    return KeySender(sink, wait).Send(keys);
}

}  // namespace selvane::handoff
