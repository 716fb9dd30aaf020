#pragma once
// The registry as the settings store sees it: one value read or written per call, key opened and closed
// each time. The Win32 implementation is platform/win32/Win32Registry.cpp; tests use an in-memory one.
#include <cstdint>
#include <string>

namespace selvane::platform {

enum class RegStatus { Ok, Missing, Failed };  // Missing: the key or the value does not exist

// A write's outcome: stored, or the system's reason why not.
struct RegWriteResult {
    bool stored = true;
    std::string reason;  // when not stored ("Access is denied."); empty when the system gives none
    explicit operator bool() const { return stored; }
};

struct RegValue {
    enum class Type { Dword, String, ExpandString, Other };
    Type type = Type::Other;
    std::uint32_t dword = 0;
    std::string text;        // UTF-8, without the terminating zero
    std::uint32_t size = 0;  // bytes of the stored data
};

class Registry {
  public:
    virtual ~Registry() = default;
    // Key paths are relative to HKEY_CURRENT_USER. view64 asks for the registry's 64-bit view.
    virtual RegStatus Read(const std::string& key, const std::string& name, bool view64, RegValue& out) = 0;
    // Creates the key and its missing parents; says why when the value could not be stored.
    virtual RegWriteResult WriteDword(const std::string& key, const std::string& name,
                                      std::uint32_t value) = 0;
    virtual RegWriteResult WriteString(const std::string& key, const std::string& name,
                                       const std::string& value) = 0;
};

// The registry in use (platform/Current.cpp); std::logic_error until one is installed.
Registry& CurrentRegistry();
void SetRegistry(Registry* registry);

}  // namespace selvane::platform
