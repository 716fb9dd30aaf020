#include "handoff/Recognition.h"

#include <array>
#include <string_view>

namespace selvane::handoff {
namespace {

constexpr std::array<std::string_view, 6> kSecondBrowserNames{
    "Mozilla Firefox", "Iron", "Microsoft Edge", "iron", "Internet Explorer", "Opera"};

// "Microsoft? Edge" is what an ANSI title shows for a character the code page lacks.
constexpr std::array<std::string_view, 10> kRecognisedBrowserNames{
    "Google Chrome", "Microsoft Edge",   "Microsoft? Edge", "Yandex",
    "Google Search", "Google zoeken",    "Mozilla Firefox", "Iron",
    "Opera",         "Internet Explorer"};

template <std::size_t N>
bool IsOneOf(const std::string& name, const std::array<std::string_view, N>& names) {
    for (const auto& candidate : names)
        if (name == candidate) return true;
    return false;
}

}  // namespace

std::string& ForegroundAppName() {
    static std::string name;
    return name;
}

void TitleCheck(Desktop& desktop, ActionHost& host) {
    const std::string title = desktop.ForegroundWindowTitle();
    std::string& appName = ForegroundAppName();
    std::string pagePart;
    // The last ASCII hyphen decides; the name starts two bytes after it. No hyphen: the old name stays.
    if (const auto hyphen = title.rfind('-'); hyphen != std::string::npos) {
        pagePart = title.substr(0, hyphen);
        appName = hyphen + 2 < title.size() ? title.substr(hyphen + 2) : std::string();
    }
    if (host.SecondBrowserChecked() && IsOneOf(appName, kSecondBrowserNames)) appName.clear();
    host.ShowTitleCheck(desktop.ForegroundWindowTitle(), pagePart, appName);
}

bool IsRecognisedBrowser() {
    return IsOneOf(ForegroundAppName(), kRecognisedBrowserNames);
}

}  // namespace selvane::handoff
