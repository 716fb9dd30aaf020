// A stand-in for the hand-off primitives while their implementation is not on this branch; it builds to
// nothing as soon as the real one is there.
#if !__has_include("handoff/HandOff.cpp")
#include "handoff/HandOff.h"
#include "handoff/Recognition.h"

namespace selvane::handoff {

// A function-local static keeps the name between calls: TitleCheck writes it and
// IsRecognisedBrowser reads it.
std::string& ForegroundAppName() {
    static std::string name;
    return name;
}

void TitleCheck(Desktop& desktop, ActionHost& host) {
    const std::string title = desktop.ForegroundWindowTitle();
    // The last hyphen is used, so hyphens inside the page part stay in it. Example: "notes.txt -
    // Notepad" has its hyphen at 10, giving the page part "notes.txt " and the name "Notepad" from
    // index 12.
    const auto hyphen = title.rfind('-');
    std::string pagePart;
    // With no hyphen, the page part stays empty and the stored name keeps its value from the
    // previous call.
    if (hyphen != std::string::npos) {
        pagePart = title.substr(0, hyphen);
        // Skipping two characters passes over the hyphen and the blank after it. A hyphen in the
        // last two positions gives an empty name.
        ForegroundAppName() = hyphen + 2 < title.size() ? title.substr(hyphen + 2) : "";
    }
    host.ShowTitleCheck(title, pagePart, ForegroundAppName());
}

bool IsRecognisedBrowser() {
    // Each name is compared exactly against the text after the title's last hyphen.
    for (const char* name : {"Google Chrome", "Microsoft Edge", "Microsoft? Edge", "Yandex", "Google Search",
                             "Google zoeken", "Mozilla Firefox", "Iron", "Opera", "Internet Explorer"})
        if (ForegroundAppName() == name) return true;
    return false;
}

HandOffPath ChoosePath() {
    return IsRecognisedBrowser() ? HandOffPath::Keystroke : HandOffPath::Shell;
}

std::string CaptureSelection(Desktop& desktop, ActionHost& host, HandOffPath path, int firstPause,
                             int secondPause) {
    // The copy comes first and its pause lets the clipboard take the selection. On the keystroke
    // path, ^t or ^l follows before the read, chosen by the host's new-tab setting at that moment.
    desktop.SendKeys("^c");
    desktop.Pause(firstPause);
    if (path == HandOffPath::Keystroke) {
        desktop.SendKeys(host.InNewTabChecked() ? "^t" : "^l");
        desktop.Pause(secondPause);
    }
    return desktop.ClipboardText();
}

void ShellPath(Desktop& desktop, const std::string& address) {
    desktop.ShellOpen(address);
}

void KeystrokePath(Desktop& desktop, const std::string& address, const std::string& selection, int a, int b,
                   int c) {
    // The address goes to the clipboard to be pasted and submitted. Afterwards the clipboard is
    // set back to the selection, and a non-positive c skips the final pause.
    desktop.SetClipboardText(address);
    desktop.Pause(a);
    desktop.SendKeys("^v");
    desktop.Pause(b);
    desktop.SendKeys("{enter}");
    if (c > 0) desktop.Pause(c);
    desktop.SetClipboardText(selection);
}

}  // namespace selvane::handoff
#endif
