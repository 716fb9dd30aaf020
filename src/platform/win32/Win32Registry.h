#pragma once
#include "platform/Registry.h"

namespace selvane::platform::win32 {

// The registry of the current user. Each call opens the key, does one access and closes it again.
class Win32Registry : public Registry {
  public:
    RegStatus Read(const std::string& key, const std::string& name, bool view64, RegValue& out) override;
    RegWriteResult WriteDword(const std::string& key, const std::string& name, std::uint32_t value) override;
    RegWriteResult WriteString(const std::string& key, const std::string& name,
                               const std::string& value) override;
};

}  // namespace selvane::platform::win32
