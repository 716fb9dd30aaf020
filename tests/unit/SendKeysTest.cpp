#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "handoff/SendKeys.h"

namespace selvane::handoff {
namespace {

// Records events as "<vk hex>+" (press) / "<vk hex>-" (release), "x" for the extended flag; "N" for a
// Num Lock toggle, "w" for a waiting step and "msg:<text>" for a message box. A US layout in miniature.
class RecordingSink : public KeyEventSink {
  public:
    void KeyEvent(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) override {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02X%c%s", vk, (flags & kKeyEventKeyUp) ? '-' : '+',
                      (flags & kKeyEventExtendedKey) ? "x" : "");
        Add(buf);
        lastScan = scan;
        if (scan != static_cast<std::uint8_t>(vk ^ 0x5A)) badScan = true;
    }
    unsigned ScanCodeOf(std::uint8_t vk) override { return 0x4300u | static_cast<std::uint8_t>(vk ^ 0x5A); }
    std::uint16_t KeyCodeOf(char c) override {
        if (c >= 'a' && c <= 'z') return static_cast<std::uint16_t>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') return static_cast<std::uint16_t>(0x100 | c);
        if ((c >= '0' && c <= '9') || c == ' ') return static_cast<std::uint16_t>(c);
        return kNoKey;
    }
    void ToggleNumLock() override { Add("N"); }
    void DispatchOwnKeyboardMessages() override { Add("w"); }
    void ShowMessage(const std::string& text) override { Add("msg:" + text); }

    void Add(const std::string& step) { events += (events.empty() ? "" : " ") + step; }

    std::string events;
    std::uint8_t lastScan = 0;
    bool badScan = false;
};

struct SendKeysCase {
    std::string keys;
    std::string events;
    bool result;
};

// The keystroke string, escaped, names the case in the test list.
void PrintTo(const SendKeysCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.keys);
}

class SendKeysSequence : public ::testing::TestWithParam<SendKeysCase> {};

TEST_P(SendKeysSequence, SendsTheEventsOfTheString) {
    const auto& c = GetParam();
    RecordingSink sink;
    EXPECT_EQ(SendKeys(sink, c.keys, false), c.result);
    EXPECT_EQ(sink.events, c.events);
    EXPECT_FALSE(sink.badScan) << "scan codes are the low byte of MapVirtualKey";
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, SendKeysSequence,
    ::testing::Values(
        SendKeysCase{"", "", false}, SendKeysCase{"^c", "11+ 43+ 43- 11-", true},
        SendKeysCase{"+^c", "10+ 11+ 43+ 43- 10- 11-", true},  // released Shift, Ctrl, Alt
        SendKeysCase{"!a", "12+ 41+ 41- 12-", true}, SendKeysCase{"A", "10+ 41+ 41- 10-", true},
        SendKeysCase{"{enter}", "0D+ 0D-", true}, SendKeysCase{"~", "0D+ 0D-", true},
        SendKeysCase{"{Enter}{ENTER}", "0D+ 0D- 0D+ 0D-", true},
        SendKeysCase{"{right}{end}{home}{pgdn}{pgup}", "27+x 27-x 23+x 23-x 24+x 24-x 22+x 22-x 21+x 21-x",
                     true},
        SendKeysCase{"{del}{ins}{prtsc}{break}", "2E+x 2E-x 2D+x 2D-x 2A+ 2A- 03+ 03-", true},
        SendKeysCase{"{bksp}{bs}{backspace}{up}", "08+ 08- 08+ 08- 08+ 08- 26+x 26-x", true},
        SendKeysCase{"{f1}{f16}{scrolllock}", "70+ 70- 7F+ 7F- 91+ 91-", true},
        SendKeysCase{"{tab 4}", "09+ 09- 09+ 09- 09+ 09- 09+ 09-", true}, SendKeysCase{"{tab 0}", "", true},
        SendKeysCase{"{a}", "10+ 41+ 41- 10-", true},  // upper-cased before the mapping
        SendKeysCase{"{a 2}", "10+ 41+ 41- 41+ 41- 10-", true}, SendKeysCase{"{{}", "10+ DB+ DB- 10-", true},
        SendKeysCase{"{{xa", "10+ DB+ DB- 10- 41+ 41-", true},  // three bytes go whatever the third is
        SendKeysCase{"{}}", "10+ DD+ DD- 10-", true},
        SendKeysCase{"{enter}}", "10+ DD+ DD- 10-", true},  // the group's text is dropped
        SendKeysCase{"{numlock}", "N", true}, SendKeysCase{"{numlock 3}", "N", true},
        SendKeysCase{"{xyz}a", "msg:Invalid Key Name 41+ 41-", true},
        SendKeysCase{"{}", "msg:Invalid Key Name", true}, SendKeysCase{"{ 4}", "msg:Invalid Key Name", true},
        SendKeysCase{"{\xE9}", "", true},  // one character without a key: no message
        SendKeysCase{"\xE9"
                     "a",
                     "msg:Invalid KeyName 41+ 41-", true},
        SendKeysCase{"^\xE9"
                     "a",
                     "11+ msg:Invalid KeyName 41+ 41- 11-", true},
        // Only the first 20 characters count: "TAB 0000000000000000" keeps the count 0, not 4.
        SendKeysCase{"{tab 00000000000000004}", "", true},
        SendKeysCase{"{scrolllockscrolllockscrolllock}", "msg:Invalid Key Name", true},
        SendKeysCase{"+(ab)c", "10+ 41+ 41- 42+ 42- 10- 43+ 43-", true},
        SendKeysCase{std::string("a\0b", 3), "41+ 41-", true},  // read up to the zero byte
        SendKeysCase{"abc{def", "41+ 41- 42+ 42- 43+ 43- msg:No Close", false},
        SendKeysCase{"{", "msg:No Close", false},
        // Every way out releases what the prefixes pressed: after "No Close" and with a group still open.
        SendKeysCase{"^{abc", "11+ msg:No Close 11-", false},
        SendKeysCase{"+(ab", "10+ 41+ 41- 42+ 42- 10-", true},
        SendKeysCase{"+^!(x", "10+ 11+ 12+ 58+ 58- 10- 11- 12-", true}));

// A Cyrillic or Greek layout in miniature: no key for any Latin letter, digits and the blank as before.
class NonLatinSink : public RecordingSink {
  public:
    std::uint16_t KeyCodeOf(char c) override {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return kNoKey;
        return RecordingSink::KeyCodeOf(c);
    }
};

TEST(SendKeys, LettersTheLayoutLacksFallBackToTheirVirtualKeys) {
    const SendKeysCase cases[] = {
        {"^c", "11+ 43+ 43- 11-", true},
        {"^v{enter}", "11+ 56+ 56- 11- 0D+ 0D-", true},
        {"az", "41+ 41- 5A+ 5A-", true},
        {"A", "10+ 41+ 41- 10-", true},    // a capital with Shift, as a US layout gives it
        {"{t}", "10+ 54+ 54- 10-", true},  // upper-cased before the mapping, as on a Latin layout
        {"1 ", "31+ 31- 20+ 20-", true},
        {"^\xE9", "11+ msg:Invalid KeyName 11-", true},  // only the Latin letters fall back
    };
    for (const auto& c : cases) {
        NonLatinSink sink;
        EXPECT_EQ(SendKeys(sink, c.keys, false), c.result) << c.keys;
        EXPECT_EQ(sink.events, c.events) << c.keys;
    }
}

TEST(SendKeys, WaitingDispatchesAfterEveryEvent) {
    RecordingSink sink;
    EXPECT_TRUE(SendKeys(sink, "^v", true));
    EXPECT_EQ(sink.events, "11+ w 56+ w 56- w 11- w");
}

TEST(SendKeys, ScanCodeIsTheLowByteOfTheMapping) {
    RecordingSink sink;
    SendKeys(sink, "{enter}", false);
    EXPECT_EQ(sink.lastScan, 0x0D ^ 0x5A);
}

TEST(SendKeys, RepeatCountThatIsNoIntegerThrowsAfterReleasingModifiers) {
    for (const char* keys : {"^{tab x}", "^{tab }", "^{tab 4 }", "^{tab 99999999999}"}) {
        RecordingSink sink;
        EXPECT_THROW(SendKeys(sink, keys, false), std::runtime_error) << keys;
        EXPECT_EQ(sink.events, "11+ 11-") << keys;
    }
}

TEST(SendKeys, NegativeRepeatCountKeepsItsLow16Bits) {
    RecordingSink sink;
    SendKeys(sink, "{tab -65535}", false);  // 0x10001 -> 1
    EXPECT_EQ(sink.events, "09+ 09-");
}

}  // namespace
}  // namespace selvane::handoff
