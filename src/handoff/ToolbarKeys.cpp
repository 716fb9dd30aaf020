#include "handoff/ToolbarKeys.h"

#include <array>
#include <optional>
#include <string_view>

#include "handoff/Recognition.h"

namespace selvane::handoff {
namespace {

struct ToolbarKey {
    std::string_view picture;
    const char* keys;
};

constexpr std::array<ToolbarKey, 6> kToolbarKeys{{
    {"Image23", "{end}"},
    {"Image24", "{home}"},
    {"Image25", "{pgdn}"},
    {"Image26", "{pgup}"},
    {"Image29", "^x"},
    {"Image30", "^v"},
}};

constexpr int kTabTitlePause = 200;
constexpr int kMergeStepPause = 50;

}  // namespace

const char* ToolbarKeyOf(const std::string& picture) {
    for (const auto& key : kToolbarKeys)
        if (key.picture == picture) return key.keys;
    return nullptr;
}

void ToolbarKeyClick(Desktop& desktop, const std::string& picture) {
    if (const char* keys = ToolbarKeyOf(picture)) desktop.SendKeys(keys);
}

void BrowserTabClick(Desktop& desktop, ActionHost& host) {
    TitleCheck(desktop, host);
    desktop.Pause(kTabTitlePause);
    if (!IsRecognisedBrowser()) return;
    desktop.SendKeys(host.LeftButtonChecked() ? "^w" : "^t");
}

void CopyClick(Desktop& desktop, ActionHost& host, int& clickLatch, std::string& mergeBuffer) {
    if (host.LeftButtonChecked()) {
        clickLatch = 1;
        desktop.SendKeys("^c");
    } else {
        mergeBuffer.clear();
        desktop.SetClipboardText("");
    }
}

void MergeCopy(Desktop& desktop, int& clickLatch, std::string& mergeBuffer) {
    clickLatch = 1;
    desktop.SendKeys("^c");
    desktop.Pause(kMergeStepPause);
    const std::optional<std::string> read = desktop.ClipboardText();
    // Unread, the selection would be gathered as nothing, and the clipboard overwritten with the gathered
    // text over whatever the holder put there: stop, with the selection still selected for another try.
    if (!read) return;
    const std::string& copied = *read;
    desktop.Pause(kMergeStepPause);
    // A copy that brought nothing new (nothing selected: the selection went with the last "{right}") leaves
    // the clipboard holding what the last merge copy put there; appending that would double the gathered
    // text at every press.
    if (mergeBuffer.empty() || copied != mergeBuffer) mergeBuffer += copied + " ";
    desktop.Pause(kMergeStepPause);
    desktop.SetClipboardText(mergeBuffer);
    desktop.SendKeys("{right}");
}

}  // namespace selvane::handoff
