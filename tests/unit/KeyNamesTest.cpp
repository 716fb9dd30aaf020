/*
 * Checks the conversion between virtual key codes and key names, and the key-state query, against
 * a fake system that records each name and state query. Each test can override scan codes, names
 * or raw states per key, then checks both the results and the recorded queries, which shows
 * whether an answer came without asking the system. The fixture installs the fake through
 * platform::SetSystem before any call. WheelCounter is global state read by the wheel codes, so
 * the fixture zeroes it before and after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "fakes/FakeSystem.h"
#include "shell/KeyNames.h"

namespace selvane {
namespace {

// Wine's key names (FakeSystem), with the key-name queries recorded and a few states made up per test.
struct RecordingSystem : testing::FakeSystem {
    // Each lparam passed to KeyNameText, in call order; the layout test compares its size to see
    // whether names were asked for again.
    std::vector<long> keyNameQueries;
    std::map<unsigned, unsigned> scanCodes;  // virtual key -> scan code, where it differs from the key
    // Returned unchanged, so a test can set the down-now bit 0x8000 and the low bit apart from
    // each other.
    std::map<int, std::int16_t> rawStates;   // exact GetAsyncKeyState results
    std::vector<int> stateQueries;
    std::map<unsigned, std::string> names;  // scan code -> name, where it differs from Wine's

    unsigned MapVirtualKeyToScanCode(unsigned vk) override {
        auto it = scanCodes.find(vk);
        return it == scanCodes.end() ? FakeSystem::MapVirtualKeyToScanCode(vk) : it->second;
    }
    std::string KeyNameText(long lparam) override {
        keyNameQueries.push_back(lparam);
        // The scan code sits in bits 16 to 23 of lparam, so a query of 0x1B << 16 looks up
        // names[0x1B].
        auto it = names.find((lparam >> 16) & 0xFF);
        return it == names.end() ? FakeSystem::KeyNameText(lparam) : it->second;
    }
    std::int16_t AsyncKeyState(int vk) override {
        stateQueries.push_back(vk);
        auto it = rawStates.find(vk);
        return it == rawStates.end() ? FakeSystem::AsyncKeyState(vk) : it->second;
    }
};

class KeyNamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::SetSystem(&system);
        WheelCounter = 0;
    }
    void TearDown() override { WheelCounter = 0; }
    RecordingSystem system;
};

TEST_F(KeyNamesTest, FixedNamesNeedNoSystemQuery) {
    const std::pair<int, const char*> cases[] = {
        {0x01, "Left Mouse Button"},
        {0x04, "Middle Mouse Button"},
        {0x24, "Home"},
        {0x2C, "Print Screen"},
        {0x5D, "Application Key"},
        {0x86, "Mouse Wheel Up"},
        {0x87, "Mouse Wheel Down"},
        {0x6F, "Num /"},
        {0xDC, "\\"},
        {0xDE, "'"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(KeyCodeToName(code), name) << code;
    EXPECT_TRUE(system.keyNameQueries.empty());
}

TEST_F(KeyNamesTest, OtherCodesTakeTheLayoutsNameOfTheScanCodesLowByteWithoutTheExtendedBit) {
    // With a scan code of 0x101, the query carries only 0x01, and the test expects an empty name
    // for it.
    system.scanCodes[0x1B] = 0x101;  // only the low byte reaches the name query
    system.scanCodes[0x101] = 0x1B;
    EXPECT_EQ(KeyCodeToName(0x1B), "");
    EXPECT_EQ(system.keyNameQueries.back(), 0x01L << 16);
    EXPECT_EQ(KeyCodeToName(0x101), "Escape");
    EXPECT_EQ(system.keyNameQueries.back(), 0x1BL << 16);
    EXPECT_EQ(KeyCodeToName(0x11), "Control");
    EXPECT_EQ(KeyCodeToName(0x30), "");  // a key the layout does not name
}

TEST_F(KeyNamesTest, NamesResolveToTheFirstCodeIgnoringAsciiCase) {
    const std::pair<const char*, int> cases[] = {
        {"middle mouse button", 0x04},
        {"Mouse Wheel Up", 0x86},
        {"MOUSE WHEEL DOWN", 0x87},
        {"escape", 0x1B},
        {"CONTROL", 0x11},
        {"c", 0x43},
        {"Ctrl", -1},
        {"Esc", -1},
        {"no such key", -1},
        {"Homes", -1},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(KeyNameToCode(name), code) << name;
}

TEST_F(KeyNamesTest, ANameSeveralCodesCarryGivesTheLowest) {
    system.scanCodes[0xA2] = 0x11;  // the left Control key, named like the generic one
    EXPECT_EQ(KeyNameToCode("Control"), 0x11);
    // A second code below 0x11 now carries the same name, and look-up moves to it: the lowest code
    // wins.
    system.scanCodes[0x0C] = 0x11;
    EXPECT_EQ(KeyNameToCode("Control"), 0x0C);
}

TEST_F(KeyNamesTest, LayoutKeyCodesAskForNamesOnceAndAgainOnlyAfterTheLayoutChanged) {
    LayoutKeyCodes codes;
    EXPECT_EQ(codes.Code("Escape"), 0x1B);  // the layout is read at the first look-up
    EXPECT_EQ(codes.Code("Esc"), -1);
    // The count after the first reads; FollowLayout with the layout unchanged must add no query.
    const size_t asked = system.keyNameQueries.size();
    for (int sample = 0; sample < 3; ++sample) {
        codes.FollowLayout();
        EXPECT_EQ(codes.Code("Escape"), 0x1B);
        EXPECT_EQ(codes.Code("Esc"), -1);
    }
    EXPECT_EQ(system.keyNameQueries.size(), asked);

    // Both a new layout id and a new name for scan code 0x1B; the cached names see neither until
    // FollowLayout.
    system.keyboardLayout = 0x04070407;
    system.names[0x1B] = "Esc";
    EXPECT_EQ(codes.Code("Esc"), -1) << "kept until the layout is followed";
    codes.FollowLayout();
    EXPECT_EQ(codes.Code("Esc"), 0x1B);
    EXPECT_EQ(codes.Code("Escape"), -1);
    EXPECT_GT(system.keyNameQueries.size(), asked);
}

TEST_F(KeyNamesTest, OnlyTheDownNowBitCounts) {
    system.rawStates[0x1B] = static_cast<std::int16_t>(0x8000);
    system.rawStates[0x43] = 0x0001;  // pressed since the last query, up now
    system.rawStates[0x11] = static_cast<std::int16_t>(0x8001);
    EXPECT_TRUE(IsKeyDown(0x1B));
    EXPECT_FALSE(IsKeyDown(0x43));
    EXPECT_TRUE(IsKeyDown(0x11));
    EXPECT_FALSE(IsKeyDown(0x04));
    // -1 is what KeyNameToCode gives for an unknown name, and it never reads as down.
    EXPECT_FALSE(IsKeyDown(-1));
}

TEST_F(KeyNamesTest, WheelCodesReportAPendingNotchOnceAndNeverAskTheSystem) {
    // The fake reports both wheel codes as held, yet the test expects them answered from
    // WheelCounter alone.
    system.keysDown = {0x86, 0x87};
    EXPECT_FALSE(IsKeyDown(0x86));
    EXPECT_FALSE(IsKeyDown(0x87));
    WheelCounter = 2;
    EXPECT_FALSE(IsKeyDown(0x87));
    EXPECT_EQ(WheelCounter, 2);
    // A positive count is the upward notch; reading it clears the whole count, so 2 becomes 0 and
    // the next read is false.
    EXPECT_TRUE(IsKeyDown(0x86));
    EXPECT_EQ(WheelCounter, 0);
    EXPECT_FALSE(IsKeyDown(0x86));
    WheelCounter = -1;
    EXPECT_TRUE(IsKeyDown(0x87));
    EXPECT_EQ(WheelCounter, 0);
    EXPECT_TRUE(system.stateQueries.empty());
}

}  // namespace
}  // namespace selvane
