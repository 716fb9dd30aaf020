#pragma once
// The settings store: the only way the program reads or writes its settings (registry of the current
// user). Nothing is cached; every call opens the key, does one access and closes it.
#include <functional>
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

// A write that failed; the message names the value, the reason is the system's.
class RegistryWriteError : public std::runtime_error {
  public:
    RegistryWriteError(const std::string& valueName, std::string reason);
    const std::string& Reason() const { return reason_; }

  private:
    std::string reason_;
};

// While one exists, a write that fails raises nothing: the value is simply not stored. The first failure
// goes to onFirstFailure (so that the user is told once), later ones go nowhere. Start-up holds one, so
// that a profile whose settings cannot be stored still starts whole.
class FailedWritesSkipped {
  public:
    explicit FailedWritesSkipped(std::function<void(const RegistryWriteError&)> onFirstFailure);
    ~FailedWritesSkipped();
    FailedWritesSkipped(const FailedWritesSkipped&) = delete;
    FailedWritesSkipped& operator=(const FailedWritesSkipped&) = delete;

    // The store hands the innermost one each failed write.
    void Skip(const RegistryWriteError& error);

  private:
    std::function<void(const RegistryWriteError&)> onFirstFailure_;
    bool failed_ = false;
    FailedWritesSkipped* outer_;
};

int RegReadInteger(const std::string& key, const std::string& name, RegRoot root = RegRoot::CurrentUser);
// The writes raise RegistryWriteError when the value cannot be stored, or, while failed writes are
// skipped, return false.
bool RegWriteInteger(const std::string& key, const std::string& name, int value,
                     RegRoot root = RegRoot::CurrentUser);
std::string RegReadString(const std::string& key, const std::string& name,
                          RegRoot root = RegRoot::CurrentUser);
bool RegWriteString(const std::string& key, const std::string& name, const std::string& value,
                    RegRoot root = RegRoot::CurrentUser);

}  // namespace selvane
