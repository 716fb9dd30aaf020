/*
 * Reads and writes the program's settings in the current user's registry, turning failed reads
 * into sentinel values and failed writes into either a thrown RegistryWriteError or a skipped
 * write. The live FailedWritesSkipped objects form a stack through a shared pointer: each
 * constructor pushes itself and each destructor restores the outer one, so they must end in
 * reverse order of creation.
 */
#include "shell/SettingsStore.h"

#include "platform/Registry.h"
#include "platform/System.h"

namespace selvane {

const char* const kReadFailedString = "99999";
const char* const kProductKey = "software\\Selvane 1.0";

namespace {
std::string exeBaseName;
// The innermost live FailedWritesSkipped; while nullptr, failed writes throw.
FailedWritesSkipped* skipping = nullptr;

// Reads ask for the 64-bit view on a 64-bit Windows; for the current user's software branch both views
// hold the same values.
bool UseView64() {
    return platform::CurrentSystem().DirectoryExists("c:\\Windows\\SysWOW64");
}

bool Stored(const std::string& name, const platform::RegWriteResult& result) {
    if (result) return true;
    RegistryWriteError error(name, result.reason);
    // Only the first failure per skipper reaches its callback; failed_ silences the rest.
    if (!skipping) throw error;
    skipping->Skip(error);
    return false;
}
}  // namespace

RegistryWriteError::RegistryWriteError(const std::string& valueName, std::string reason)
    : std::runtime_error("Failed to set data for value \"" + valueName + "\""), reason_(std::move(reason)) {}

FailedWritesSkipped::FailedWritesSkipped(std::function<void(const RegistryWriteError&)> onFirstFailure)
    : onFirstFailure_(std::move(onFirstFailure)), outer_(skipping) {
    skipping = this;
}
FailedWritesSkipped::~FailedWritesSkipped() {
    skipping = outer_;
}
void FailedWritesSkipped::Skip(const RegistryWriteError& error) {
    if (failed_) return;
    failed_ = true;
    if (onFirstFailure_) onFirstFailure_(error);
}

void SetExeBaseName(std::string name) {
    exeBaseName = std::move(name);
}
const std::string& ExeBaseName() {
    return exeBaseName;
}
// For an exe base name "Selvane" this gives software\Selvane 1.0\Selvane.
std::string SettingsKey() {
    return std::string(kProductKey) + "\\" + exeBaseName;
}

int RegReadInteger(const std::string& key, const std::string& name, RegRoot) {
    platform::RegValue value;
    if (platform::CurrentRegistry().Read(key, name, UseView64(), value) != platform::RegStatus::Ok ||
        value.type != platform::RegValue::Type::Dword)
        return kReadFailedInteger;
    return static_cast<int>(value.dword);
}

bool RegWriteInteger(const std::string& key, const std::string& name, int value, RegRoot) {
    return Stored(name, platform::CurrentRegistry().WriteDword(key, name, static_cast<std::uint32_t>(value)));
}

std::string RegReadString(const std::string& key, const std::string& name, RegRoot) {
    platform::RegValue value;
    switch (platform::CurrentRegistry().Read(key, name, UseView64(), value)) {
        case platform::RegStatus::Missing:
            // A missing value reads as empty, unlike a failed read's "99999".
            return "";
        case platform::RegStatus::Failed:
            return kReadFailedString;
        case platform::RegStatus::Ok:
            break;
    }
    // A present but empty value also reads as empty, whatever its type.
    if (value.size == 0) return "";
    if (value.type != platform::RegValue::Type::String &&
        value.type != platform::RegValue::Type::ExpandString)
        return kReadFailedString;
    return value.text;
}

bool RegWriteString(const std::string& key, const std::string& name, const std::string& value, RegRoot) {
    return Stored(name, platform::CurrentRegistry().WriteString(key, name, value));
}

}  // namespace selvane
