#pragma once
// The settings store: the only way the program reads or writes its settings (registry of the current
// user). Nothing is cached; every call opens the key, does one access and closes it.
#include <stdexcept>
#include <string>

namespace selvane {

enum class RegRoot { CurrentUser };

constexpr int kReadFailedInteger = 99999;
extern const char* const kReadFailedString;  // "99999"

extern const char* const kProductKey;  // "software\Selvane 1.0"
std::string SettingsKey();             // kProductKey + "\" + ExeBaseName
void SetExeBaseName(std::string name);
const std::string& ExeBaseName();

// A write that failed; the message names the value.
class RegistryWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

int RegReadInteger(const std::string& key, const std::string& name, RegRoot root = RegRoot::CurrentUser);
void RegWriteInteger(const std::string& key, const std::string& name, int value,
                     RegRoot root = RegRoot::CurrentUser);
std::string RegReadString(const std::string& key, const std::string& name,
                          RegRoot root = RegRoot::CurrentUser);
void RegWriteString(const std::string& key, const std::string& name, const std::string& value,
                    RegRoot root = RegRoot::CurrentUser);

}  // namespace selvane
