// The key names of the real keyboard layout, through the Win32 system: the names the trigger looks up.
#include <gtest/gtest.h>

#include "platform/win32/Win32System.h"
#include "shell/KeyNames.h"

namespace selvane {
namespace {

class KeyNamesWin32Test : public ::testing::Test {
  protected:
    void SetUp() override { platform::SetSystem(&system); }
    platform::win32::Win32System system;
};

TEST_F(KeyNamesWin32Test, TheTriggersKeysResolveToTheirCodesOrToNone) {
    EXPECT_EQ(KeyNameToCode("Middle Mouse Button"), 0x04);
    EXPECT_EQ(KeyNameToCode("c"), 0x43);
    // The layout's own names lead back to the keys (Wine: "Control", "Escape").
    EXPECT_FALSE(KeyCodeToName(0x1B).empty());
    EXPECT_EQ(KeyNameToCode(KeyCodeToName(0x1B)), 0x1B);
    EXPECT_EQ(KeyNameToCode(KeyCodeToName(0x11)), 0x11);
    // "Ctrl" and "Esc" are either those keys' names or no key's (then the trigger tests the standard code).
    int ctrl = KeyNameToCode("Ctrl"), esc = KeyNameToCode("Esc");
    EXPECT_TRUE(ctrl == -1 || ctrl == 0x11) << ctrl;
    EXPECT_TRUE(esc == -1 || esc == 0x1B) << esc;
}

TEST_F(KeyNamesWin32Test, CodesLookedUpPerLayoutAreThoseOfTheNamesNow) {
    EXPECT_NE(system.KeyboardLayout(), 0u);
    EXPECT_EQ(system.KeyboardLayout(), system.KeyboardLayout());
    LayoutKeyCodes codes;
    codes.FollowLayout();
    for (const char* name : {"Middle Mouse Button", "Ctrl", "C", "Esc"})
        EXPECT_EQ(codes.Code(name), KeyNameToCode(name)) << name;
}

TEST_F(KeyNamesWin32Test, NamesAreCutToThirtyOneCharacters) {
    for (int code = 0; code <= 0xFF; ++code) EXPECT_LE(KeyCodeToName(code).size(), 31u) << code;
}

}  // namespace
}  // namespace selvane
