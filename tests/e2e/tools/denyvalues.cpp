// Makes keys of the current user readable but unable to take values, as an access rule of a locked-down
// profile does: "denyvalues.exe <key>..." creates each key (a path under HKEY_CURRENT_USER) and gives it a
// DACL that denies everyone the setting of values and allows everything else; "denyvalues.exe -undo
// <key>..." allows everything again. Wine enforces such a DACL until its wineserver restarts. Exit code 1
// when a key cannot be created or its DACL not set.
#include <windows.h>

#include <cwchar>

namespace {

bool SetDacl(const wchar_t* path, bool denySetValue) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        READ_CONTROL | WRITE_DAC, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    bool done = false;
    if (AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone)) {
        alignas(ACL) BYTE buffer[512];
        auto* acl = reinterpret_cast<ACL*>(buffer);
        SECURITY_DESCRIPTOR sd;
        done = InitializeAcl(acl, sizeof buffer, ACL_REVISION) &&
               (!denySetValue || AddAccessDeniedAce(acl, ACL_REVISION, KEY_SET_VALUE, everyone)) &&
               AddAccessAllowedAce(acl, ACL_REVISION, KEY_ALL_ACCESS, everyone) &&
               InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION) &&
               SetSecurityDescriptorDacl(&sd, TRUE, acl, FALSE) &&
               RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &sd) == ERROR_SUCCESS;
        FreeSid(everyone);
    }
    RegCloseKey(key);
    return done;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    int first = 1;
    const bool undo = argc > 1 && wcscmp(argv[1], L"-undo") == 0;
    if (undo) first = 2;
    if (argc <= first) return 2;
    for (int i = first; i < argc; ++i)
        if (!SetDacl(argv[i], !undo)) return 1;
    return 0;
}
