// The settings store over the real registry of the current user.
#include <aclapi.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/win32/Handles.h"
#include "platform/win32/Utf.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32System.h"
#include "shell/SettingsStore.h"

namespace selvane::platform::win32 {
namespace {

// Each test gets its own key under HKEY_CURRENT_USER, named after the process id, and the real
// registry and system objects are installed before any read or write. TearDown deletes the whole
// tree again, values and keys alike.
class RegistryStore : public ::testing::Test {
  protected:
    void SetUp() override {
        SetRegistry(&registry);
        SetSystem(&system);
        root = "Software\\SelvaneTest-" + std::to_string(GetCurrentProcessId());
        // Anything left under the same name by an earlier run that had this process id is cleared
        // first.
        RegDeleteTreeW(HKEY_CURRENT_USER, Widen(root).c_str());
        key = root + "\\Settings";
        // This write creates the Settings key. Tests that use key thus start from an existing key
        // that lacks the values they look for.
        RegWriteInteger(key, "Exists", 1);
    }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, Widen(root).c_str()); }

    // Stores a value of any type directly, as another program might have left it.
    void SetRaw(const std::string& name, DWORD type, const void* data, DWORD size) {
        UniqueHkey hkey;
        // RegCreateKeyExW opens the key or creates it, so SetRaw works whether or not the
        // fixture's key still exists.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Widen(key).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, hkey.Put(), nullptr),
                  ERROR_SUCCESS);
        // An ASSERT in a void helper returns only from the helper, so a failed store does not end
        // the calling test by itself.
        ASSERT_EQ(
            RegSetValueExW(hkey.Get(), Widen(name).c_str(), 0, type, static_cast<const BYTE*>(data), size),
            ERROR_SUCCESS);
    }

    Win32Registry registry;
    Win32System system;
    std::string root, key;
};

TEST_F(RegistryStore, MissingKeysAndValuesReadAsFailedIntegerAndEmptyText) {
    // A key that does not exist and an existing key without the value must read the same way:
    // 99999 as an integer, empty text, and the Missing status.
    for (const std::string& where : {root + "\\NoSuchKey", key}) {
        EXPECT_EQ(RegReadInteger(where, "Never"), 99999) << where;
        EXPECT_EQ(RegReadString(where, "Never"), "") << where;
        RegValue value;
        EXPECT_EQ(registry.Read(where, "Never", false, value), RegStatus::Missing) << where;
    }
}

TEST_F(RegistryStore, ValuesOfAnotherTypeFailTheRead) {
    RegWriteInteger(key, "Time", 5);
    // No conversion happens between types. A DWORD of 5 read as text gives "99999", and the text
    // "100" read as an integer gives 99999.
    EXPECT_EQ(RegReadString(key, "Time"), "99999");
    RegWriteString(key, "SearchResults", "100");
    EXPECT_EQ(RegReadInteger(key, "SearchResults"), 99999);

    const BYTE binary[] = {1, 2, 3};
    SetRaw("Binary", REG_BINARY, binary, sizeof binary);
    RegValue value;
    ASSERT_EQ(registry.Read(key, "Binary", false, value), RegStatus::Ok);
    // REG_BINARY is neither a DWORD nor text, so the raw read reports it as Other with its byte
    // count of 3.
    EXPECT_EQ(value.type, RegValue::Type::Other);
    EXPECT_EQ(value.size, 3u);
    EXPECT_EQ(RegReadString(key, "Binary"), "99999");
    EXPECT_EQ(RegReadInteger(key, "Binary"), 99999);
}

TEST_F(RegistryStore, ExpandableStringsReadAsTheirTextUnexpanded) {
    const wchar_t text[] = L"%TEMP%\\x";
    // sizeof includes the terminating null: 8 characters plus the null make 9 wide characters,
    // which is 18 bytes on Windows.
    SetRaw("Expand", REG_EXPAND_SZ, text, sizeof text);
    // %TEMP% comes back literally, with no environment expansion.
    EXPECT_EQ(RegReadString(key, "Expand"), "%TEMP%\\x");
}

TEST_F(RegistryStore, TextsRoundTripExactlyAndAreStoredAsUtf16) {
    struct Case {
        std::string utf8;
        std::wstring stored;
    };
    // The cases cover ASCII, empty text, characters of two, three and four UTF-8 bytes, and a CR
    // LF pair. The four-byte character becomes a surrogate pair in UTF-16.
    const Case cases[] = {
        {"&as_qdr=m2", L"&as_qdr=m2"},
        {"", L""},
        {"Z\xC3\xBCrich \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x98\x80", L"Z\u00FCrich \u6771\u4EAC \U0001F600"},
        {"two\r\nlines", L"two\r\nlines"},
    };
    for (const Case& c : cases) {
        RegWriteString(key, "Text", c.utf8);
        EXPECT_EQ(RegReadString(key, "Text"), c.utf8);
        wchar_t raw[64] = {};
        // The size is given in bytes, not characters. RRF_RT_ANY accepts any stored type, so the
        // type itself can be checked below.
        DWORD size = sizeof raw, type = 0;
        ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, Widen(key).c_str(), L"Text", RRF_RT_ANY, &type, raw, &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(std::wstring(raw), c.stored);
    }
}

TEST_F(RegistryStore, IntegersRoundTripInBothViewsAndThroughATrailingBackslash) {
    // The extremes 2147483647 and -2147483648 must pass through the unsigned DWORD unchanged.
    for (int v : {0, 1, -1, 2147483647, -2147483647 - 1}) {
        RegWriteInteger(key, "Number", v);
        EXPECT_EQ(RegReadInteger(key, "Number"), v);
        for (bool view64 : {false, true}) {
            RegValue value;
            // A trailing backslash on the key path must still find the key. The read is made once
            // in each registry view, 32-bit and 64-bit, and both must give the same DWORD.
            ASSERT_EQ(registry.Read(key + "\\", "Number", view64, value), RegStatus::Ok);
            EXPECT_EQ(value.type, RegValue::Type::Dword);
            // Casting back to int turns 0xFFFFFFFF into -1 and 0x80000000 into the smallest int.
            EXPECT_EQ(static_cast<int>(value.dword), v);
        }
    }
}

TEST_F(RegistryStore, AWriteCreatesTheKeyWithItsMissingParents) {
    std::string deep = root + "\\New\\Deeper\\Deepest";
    RegWriteString(deep, "Time", "all");
    EXPECT_EQ(RegReadString(deep, "Time"), "all");
    UniqueHkey hkey;
    // Opening the middle key proves the write created the missing parents as well, not just the
    // last key.
    EXPECT_EQ(
        RegOpenKeyExW(HKEY_CURRENT_USER, Widen(root + "\\New\\Deeper").c_str(), 0, KEY_READ, hkey.Put()),
        ERROR_SUCCESS);
}

// Replaces the key's DACL: everyone may do everything but, when deny is set, store values.
void SetKeyDacl(const std::string& key, bool denySetValue) {
    UniqueHkey hkey;
    // READ_CONTROL and WRITE_DAC are the rights needed to replace the key's DACL.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, Widen(key).c_str(), 0, READ_CONTROL | WRITE_DAC, hkey.Put()),
              ERROR_SUCCESS);
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    ASSERT_TRUE(AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone));
    // The 512 bytes hold the ACL header and at most two ACEs, each carrying the one world SID.
    alignas(ACL) BYTE buffer[512];
    auto* acl = reinterpret_cast<ACL*>(buffer);
    InitializeAcl(acl, sizeof buffer, ACL_REVISION);
    // The deny ACE is added before the allow ACE. An access check walks ACEs in order, so the deny
    // decides KEY_SET_VALUE even though the later allow grants everything.
    if (denySetValue) AddAccessDeniedAce(acl, ACL_REVISION, KEY_SET_VALUE, everyone);
    AddAccessAllowedAce(acl, ACL_REVISION, KEY_ALL_ACCESS, everyone);
    SECURITY_DESCRIPTOR sd;
    InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
    // TRUE marks the DACL as present, and FALSE marks it as not defaulted.
    SetSecurityDescriptorDacl(&sd, TRUE, acl, FALSE);
    EXPECT_EQ(RegSetKeySecurity(hkey.Get(), DACL_SECURITY_INFORMATION, &sd), ERROR_SUCCESS);
    // The SID is freed only after RegSetKeySecurity has applied the descriptor that points at it.
    FreeSid(everyone);
}

TEST_F(RegistryStore, AWriteThatTheKeysDaclDeniesRaisesTheErrorNamingTheValue) {
    RegWriteInteger(key, "SearchResults", 100);
    SetKeyDacl(key, true);
    // WriteDword reports refusal through its result instead of throwing, and the result's reason
    // carries the system's message.
    const platform::RegWriteResult refused = registry.WriteDword(key, "SearchResults", 200);
    EXPECT_FALSE(refused);
    // The system's words, without the line break they end with.
    EXPECT_NE(refused.reason.find("ccess"), std::string::npos) << refused.reason;
    EXPECT_EQ(refused.reason.find_first_of("\r\n"), std::string::npos) << refused.reason;
    // Denying KEY_SET_VALUE refuses string values as well as DWORDs.
    EXPECT_FALSE(registry.WriteString(key, "Time", "all"));
    try {
        RegWriteInteger(key, "SearchResults", 200);
        ADD_FAILURE() << "the write did not fail";
    } catch (const RegistryWriteError& e) {
        // The thrown message names only the value, not the system's reason.
        EXPECT_STREQ(e.what(), "Failed to set data for value \"SearchResults\"");
    }
    EXPECT_THROW(RegWriteString(key, "Time", "all"), RegistryWriteError);
    // Reading is still allowed, and the old value is untouched.
    EXPECT_EQ(RegReadInteger(key, "SearchResults"), 100);
    // Lifting the deny leaves an allow-all DACL, so the next write succeeds. TearDown can still
    // delete the tree because KEY_ALL_ACCESS includes the right to delete.
    SetKeyDacl(key, false);
    RegWriteInteger(key, "SearchResults", 200);
    EXPECT_EQ(RegReadInteger(key, "SearchResults"), 200);
}

}  // namespace
}  // namespace selvane::platform::win32
