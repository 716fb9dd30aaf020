// The key names of the real keyboard layout, through the Win32 system: the names the trigger looks up.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>

#include "platform/win32/Win32System.h"
#include "shell/KeyNames.h"

namespace selvane {
namespace {

// The real system, counting the names it is asked for.
class CountingSystem : public platform::win32::Win32System {
  public:
    std::string KeyNameText(long keyMessageParam) override {
        ++asked;
        return Win32System::KeyNameText(keyMessageParam);
    }
    int asked = 0;
};

class KeyNamesWin32Test : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::SetSystem(&system);
        before = GetKeyboardLayout(0);
    }
    void TearDown() override { ActivateKeyboardLayout(before, 0); }
    CountingSystem system;
    HKL before = nullptr;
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

// The US layout, set for this thread: the codes of known keys of it, each name asked for once while the
// layout stays. (Under Wine a thread keeps the X server's layout: another one cannot be activated, so the
// change of layout is the unit test's, over a fake system.)
TEST_F(KeyNamesWin32Test, CodesOfTheLayoutSetAreThoseOfItsKeysAndAskedForOnce) {
    ASSERT_NE(LoadKeyboardLayoutW(L"00000409", KLF_ACTIVATE), nullptr);
    ASSERT_EQ(system.KeyboardLayout() & 0xFFFF, 0x0409u) << "English (United States)";
    LayoutKeyCodes codes;
    const std::pair<const char*, int> keys[] = {
        {"C", 0x43}, {"Z", 0x5A}, {"1", 0x31}, {"Middle Mouse Button", 0x04}};
    codes.FollowLayout();
    for (const auto& [name, code] : keys) EXPECT_EQ(codes.Code(name), code) << name;
    const int asked = system.asked;
    EXPECT_GT(asked, 0);
    for (int sample = 0; sample < 3; ++sample) {
        codes.FollowLayout();
        for (const auto& [name, code] : keys) EXPECT_EQ(codes.Code(name), code) << name;
    }
    EXPECT_EQ(system.asked, asked) << "the layout stayed: no name is asked for again";
}

TEST_F(KeyNamesWin32Test, NamesAreCutToThirtyOneCharacters) {
    for (int code = 0; code <= 0xFF; ++code) EXPECT_LE(KeyCodeToName(code).size(), 31u) << code;
}

}  // namespace
}  // namespace selvane
