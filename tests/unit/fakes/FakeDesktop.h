#pragma once
// A desktop that records every step of a hand-off as a trace, in the notation of the step tables:
//   title      the foreground title was read (once per title check)
//   150        a pause of 150 ms (the fake clock advances; nothing sleeps)
//   "^c"       a keystroke string
//   read       the clipboard was read
//   put X      X was put on the clipboard
//   put X failed  the write of X failed (writesToFail), the clipboard unchanged
//   open X     the shell was asked to open X
#include <string>
#include <vector>

#include "handoff/Desktop.h"

namespace selvane::testing {

class FakeDesktop : public handoff::Desktop {
  public:
    void SendKeys(const std::string& keys) override {
        trace.push_back("\"" + keys + "\"");
        // The application in front answers the copy key by putting its selection on the clipboard.
        if (keys == "^c" && copyPutsSelection) clipboard = selection;
    }
    void Pause(int ms) override {
        trace.push_back(std::to_string(ms));
        clock += ms;
    }
    std::string ClipboardText() override {
        trace.push_back("read");
        return clipboard;
    }
    bool SetClipboardText(const std::string& text) override {
        if (writesToFail > 0) {
            --writesToFail;
            trace.push_back("put " + text + " failed");
            return false;
        }
        trace.push_back("put " + text);
        clipboard = text;
        return true;
    }
    void ShellOpen(const std::string& address) override {
        trace.push_back("open " + address);
        opened.push_back(address);
    }
    void SetOwnerWindow(void* window) override { owner = window; }
    std::string ForegroundWindowTitle() override {
        // A title check reads the title twice in a row (once to name the application, once for the
        // diagnostic lines); the step tables count that as one "title".
        if (trace.empty() || trace.back() != "title") trace.push_back("title");
        ++titleReads;
        return title;
    }

    handoff::ShellKind Shell() override { return shell; }

    // The trace without the title reads and pauses, for tests that look only at what reached the world.
    std::vector<std::string> Effects() const {
        std::vector<std::string> out;
        for (const auto& step : trace)
            if (step != "title" && step != "read" && !(step[0] >= '0' && step[0] <= '9')) out.push_back(step);
        return out;
    }

    std::string title = "notes.txt - Notepad";
    std::string selection = "solar panel";
    bool copyPutsSelection = true;
    int writesToFail = 0;  // the next this many clipboard writes fail, as when another program holds it
    std::string clipboard;
    std::vector<std::string> trace;
    std::vector<std::string> opened;
    void* owner = nullptr;
    long clock = 0;
    int titleReads = 0;
    handoff::ShellKind shell = handoff::ShellKind::Wine;  // the shell the tests run under
};

}  // namespace selvane::testing
