#include "handoff/HandOff.h"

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

std::string EscapeSelection(const std::string& selection, int nesting) {
    std::string escaped = Escaped(selection, [](unsigned char byte) {
        return BreaksTheCommandLine(byte) || byte == '%' || byte == '&' || byte == '#' || byte == '+' ||
               byte == '?' || byte == '\\';
    });
    for (int level = 0; level < nesting; ++level)
        escaped = Escaped(escaped, [](unsigned char byte) { return byte == '%'; });
    return escaped;
}

std::size_t ShellAddressUnits(ShellKind shell) {
    return shell == ShellKind::Wine ? kWineShellAddressUnits : kWindowsShellAddressUnits;
}

std::string ShellSafeAddress(const std::string& address) {
    return Escaped(address, BreaksTheCommandLine);
}

std::string ShellAddress(const AddressAround& around, const std::string& selection, std::size_t maxUnits) {
    auto withFirst = [&](std::size_t bytes) { return ShellSafeAddress(around(selection.substr(0, bytes))); };
    auto fits = [&](const std::string& address) { return Utf16Units(address) <= maxUnits; };

    std::string address = withFirst(selection.size());
    if (fits(address)) return address;
    if (!fits(address = withFirst(0))) return {};

    // The longest start of the selection that fits: the address grows with every byte kept. It always
    // ends after a whole character: the units of a character count at its first byte, so a start that
    // ends inside one is no shorter than the start that ends after it. Escapes are made after the cut.
    std::size_t fitting = 0, tooLong = selection.size();
    while (tooLong - fitting > 1) {
        const std::size_t middle = fitting + (tooLong - fitting) / 2;
        if (fits(withFirst(middle)))
            fitting = middle;
        else
            tooLong = middle;
    }
    return fitting == 0 ? address : withFirst(fitting);
}

void ShellPath(Desktop& desktop, const AddressAround& around, const std::string& selection) {
    const std::string address = ShellAddress(around, selection, ShellAddressUnits(desktop.Shell()));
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
