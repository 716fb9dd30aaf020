#include "handoff/HandOff.h"

#include "handoff/Recognition.h"

namespace selvane::handoff {
namespace {

void Wait(Desktop& desktop, int milliseconds) {
    if (milliseconds > 0) desktop.Pause(milliseconds);
}

}  // namespace

HandOffPath ChoosePath() {
    return IsRecognisedBrowser() ? HandOffPath::Keystroke : HandOffPath::Shell;
}

std::string CaptureSelection(Desktop& desktop, ActionHost& host, HandOffPath path, int firstPause,
                             int secondPause) {
    desktop.SendKeys("^c");
    Wait(desktop, firstPause);
    if (path == HandOffPath::Keystroke) {
        desktop.SendKeys(host.InNewTabChecked() ? "^t" : "^l");
        Wait(desktop, secondPause);
    }
    return desktop.ClipboardText();
}

std::string ShellSafeAddress(const std::string& address) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string safe;
    safe.reserve(address.size());
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte < 0x20 || byte == 0x7F) {
            safe += '%';
            safe += kHex[byte >> 4];
            safe += kHex[byte & 0x0F];
        } else {
            safe += c;
        }
    }
    return safe;
}

void ShellPath(Desktop& desktop, const std::string& address) {
    desktop.ShellOpen(ShellSafeAddress(address));
}

void KeystrokePath(Desktop& desktop, const std::string& address, const std::string& selection, int a, int b,
                   int c) {
    desktop.SetClipboardText(address);
    Wait(desktop, a);
    desktop.SendKeys("^v");
    Wait(desktop, b);
    desktop.SendKeys("{enter}");
    Wait(desktop, c);
    desktop.SetClipboardText(selection);
}

}  // namespace selvane::handoff
