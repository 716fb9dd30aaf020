#include "handoff/HandOff.h"

#include <vector>

#include "handoff/Recognition.h"

namespace selvane::handoff {
namespace {

void Wait(Desktop& desktop, int milliseconds) {
    if (milliseconds > 0) desktop.Pause(milliseconds);
}

constexpr char kHex[] = "0123456789ABCDEF";

bool BreaksTheCommandLine(unsigned char byte) {
    return byte == '"' || byte < 0x20 || byte == 0x7F;
}

// The text with every byte that needsEscape writes as %XX.
template <typename Predicate>
std::string Escaped(const std::string& text, Predicate needsEscape) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (needsEscape(byte)) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

// UTF-16 units of UTF-8 text: one per character, two for one beyond the basic plane (a 4-byte sequence).
std::size_t Utf16Units(const std::string& text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++units;
        if (byte >= 0xF0) ++units;
    }
    return units;
}

}  // namespace

HandOffPath ChoosePath() {
    return IsRecognisedBrowser() ? HandOffPath::Keystroke : HandOffPath::Shell;
}

std::optional<std::string> CaptureSelection(Desktop& desktop, ActionHost& host, HandOffPath path,
                                            int firstPause, int secondPause) {
    desktop.SendKeys("^c");
    Wait(desktop, firstPause);
    if (path == HandOffPath::Keystroke) {
        desktop.SendKeys(host.InNewTabChecked() ? "^t" : "^l");
        Wait(desktop, secondPause);
    }
    return desktop.ClipboardText();
}

std::string ShellSafeAddress(const std::string& address) {
    return Escaped(address, BreaksTheCommandLine);
}

std::string ShellSafeSelection(const std::string& selection) {
    return Escaped(selection, [](unsigned char byte) {
        return BreaksTheCommandLine(byte) || byte == '%' || byte == '\\';
    });
}

std::string ShellAddress(const AddressAround& around, const std::string& selection) {
    const std::string safe = ShellSafeSelection(selection);
    auto withFirst = [&](std::size_t bytes) { return ShellSafeAddress(around(safe.substr(0, bytes))); };
    auto fits = [](const std::string& address) { return Utf16Units(address) <= kShellAddressUnits; };

    std::string address = withFirst(safe.size());
    if (fits(address)) return address;
    if (!fits(address = withFirst(0))) return {};

    // Where the safe selection may end: after a whole character, never inside an escape.
    std::vector<std::size_t> ends;
    for (std::size_t at = 1; at <= safe.size(); ++at) {
        const bool inCharacter = at < safe.size() && (static_cast<unsigned char>(safe[at]) & 0xC0) == 0x80;
        const bool inEscape = safe[at - 1] == '%' || (at >= 2 && safe[at - 2] == '%');
        if (!inCharacter && !inEscape) ends.push_back(at);
    }
    // The longest start that fits: the address grows with every character kept.
    std::size_t fitting = 0, tooLong = ends.size();  // counts of ends; ends[tooLong - 1] is the whole text
    while (tooLong - fitting > 1) {
        const std::size_t middle = fitting + (tooLong - fitting) / 2;
        if (fits(withFirst(ends[middle - 1])))
            fitting = middle;
        else
            tooLong = middle;
    }
    return fitting == 0 ? address : withFirst(ends[fitting - 1]);
}

void ShellPath(Desktop& desktop, const AddressAround& around, const std::string& selection) {
    const std::string address = ShellAddress(around, selection);
    if (!address.empty()) desktop.ShellOpen(address);
}

void ShellPath(Desktop& desktop, const std::string& address) {
    const auto fixed = [&](const std::string&) { return address; };
    ShellPath(desktop, fixed, "");
}

bool KeystrokePath(Desktop& desktop, const std::string& address, int a, int b, int c) {
    const std::unique_ptr<ClipboardSnapshot> saved = desktop.SaveClipboard();
    if (!saved) return false;
    if (!desktop.SetClipboardText(address)) {
        // A write that failed after emptying the clipboard would leave it empty.
        desktop.RestoreClipboard(*saved);
        return false;
    }
    Wait(desktop, a);
    desktop.SendKeys("^v");
    Wait(desktop, b);
    desktop.SendKeys("{enter}");
    Wait(desktop, c);
    desktop.RestoreClipboard(*saved);
    return true;
}

}  // namespace selvane::handoff
