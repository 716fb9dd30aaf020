#pragma once
// A desktop that records every step of a hand-off as a trace, in the notation of the step tables:
//   title      the foreground title was read (once per title check)
//   150        a pause of 150 ms (the fake clock advances; nothing sleeps)
//   "^c"       a keystroke string
//   read       the clipboard was read
//   read failed   the clipboard could not be read (readsToFail), as when another program holds it
//   put X      X was put on the clipboard
//   put X failed  the write of X failed (writesToFail), the clipboard unchanged
//   save       the whole clipboard was saved
//   save failed   it could not be saved (savesToFail)
//   restore X  the saved clipboard, whose text is X, was put back
//   open X     the shell was asked to open X
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "handoff/Desktop.h"

namespace selvane::testing {

class FakeDesktop : public handoff::Desktop {
    struct Snapshot : handoff::ClipboardSnapshot {
        Snapshot(std::string t, std::string o) : text(std::move(t)), other(std::move(o)) {}
        std::string text, other;
    };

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
    std::optional<std::string> ClipboardText() override {
        if (readsToFail > 0) {
            --readsToFail;
            trace.push_back("read failed");
            return std::nullopt;
        }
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
        clipboardOther.clear();  // a write replaces every format
        return true;
    }
    std::unique_ptr<handoff::ClipboardSnapshot> SaveClipboard() override {
        if (savesToFail > 0) {
            --savesToFail;
            trace.push_back("save failed");
            return nullptr;
        }
        trace.push_back("save");
        return std::make_unique<Snapshot>(clipboard, clipboardOther);
    }
    bool RestoreClipboard(const handoff::ClipboardSnapshot& snapshot) override {
        const auto& saved = static_cast<const Snapshot&>(snapshot);
        trace.push_back("restore " + saved.text);
        clipboard = saved.text;
        clipboardOther = saved.other;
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
            if (step != "title" && step != "read" && step != "save" && !(step[0] >= '0' && step[0] <= '9'))
                out.push_back(step);
        return out;
    }

    std::string title = "notes.txt - Notepad";
    std::string selection = "solar panel";
    bool copyPutsSelection = true;
    // The next this many clipboard reads, writes and saves fail, as when another program holds it.
    int readsToFail = 0;
    int writesToFail = 0;
    int savesToFail = 0;
    std::string clipboard;       // its text; empty also when it holds none
    std::string clipboardOther;  // its other formats, as one stand-in ("a picture", "the page's HTML")
    std::vector<std::string> trace;
    std::vector<std::string> opened;
    void* owner = nullptr;
    long clock = 0;
    int titleReads = 0;
    handoff::ShellKind shell = handoff::ShellKind::Wine;  // the shell the tests run under
};

}  // namespace selvane::testing
