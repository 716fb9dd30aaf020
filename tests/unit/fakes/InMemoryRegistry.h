#pragma once
// The registry in memory, with the semantics of the real one that the settings store relies on.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/Registry.h"

namespace selvane::testing {

class InMemoryRegistry : public platform::Registry {
  public:
    platform::RegStatus Read(const std::string& key, const std::string& name, bool,
                             platform::RegValue& out) override {
        auto it = values.find({Lower(key), name});
        if (it == values.end()) return platform::RegStatus::Missing;
        out = it->second;
        return platform::RegStatus::Ok;
    }
    platform::RegWriteResult WriteDword(const std::string& key, const std::string& name,
                                        std::uint32_t value) override {
        if (deniedKeys.count(Lower(key))) return kDenied;
        platform::RegValue v;
        v.type = platform::RegValue::Type::Dword;
        v.dword = value;
        v.size = 4;
        values[{Lower(key), name}] = v;
        writes.push_back(name);
        return {};
    }
    platform::RegWriteResult WriteString(const std::string& key, const std::string& name,
                                         const std::string& value) override {
        if (deniedKeys.count(Lower(key))) return kDenied;
        platform::RegValue v;
        v.type = platform::RegValue::Type::String;
        v.text = value;
        v.size = static_cast<std::uint32_t>(value.size() + 1);
        values[{Lower(key), name}] = v;
        writes.push_back(name);
        return {};
    }

    // Registry keys are case-insensitive, and a trailing backslash names the same key.
    static std::string Lower(std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        while (!s.empty() && s.back() == '\\') s.pop_back();
        return s;
    }
    int Int(const std::string& key, const std::string& name) const {
        return static_cast<int>(values.at({Lower(key), name}).dword);
    }
    std::string Text(const std::string& key, const std::string& name) const {
        return values.at({Lower(key), name}).text;
    }
    bool Has(const std::string& key, const std::string& name) const {
        return values.count({Lower(key), name}) > 0;
    }

    std::map<std::pair<std::string, std::string>, platform::RegValue> values;
    std::set<std::string> deniedKeys;  // lower case; readable, but every write fails as the system says
    const platform::RegWriteResult kDenied{false, "Access is denied."};
    std::vector<std::string> writes;  // value names in the order written
};

}  // namespace selvane::testing
