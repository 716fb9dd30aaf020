/*
 * Turns a pressed picture's constant row into browser actions. EntryAddress builds the address
 * from the row; the click actions capture the selection, choose the shell or keystroke path and
 * hand the address off. ServiceClickAction and CountryClickAction route by the checked button and
 * mode either to LeftPart (title check, pause, TwoButtonHandOff) or to GeneralSearch.
 * OneClickAction runs its own sequence, with its own pauses and a date filter. The paste kinds
 * open a page without text and paste after a fixed wait, so the clipboard must hold the selection
 * by the time PasteAndEnter runs.
 */
#include "services/ClickActions.h"

#include "handoff/HandOff.h"
#include "handoff/Recognition.h"
#include "services/DateFilterMap.h"
#include "services/GeneralSearch.h"
#include "services/Hosts.h"

namespace selvane::services {
namespace {

using handoff::ActionHost;
using handoff::Desktop;
using handoff::HandOffPath;

// Pastes whatever the clipboard holds and submits it; the pause gives the page time to take the
// paste before Enter is sent.
void PasteAndEnter(Desktop& desktop, int pauseBeforeEnter) {
    desktop.SendKeys("^v");
    desktop.Pause(pauseBeforeEnter);
    desktop.SendKeys("{enter}");
}

// The left part of a two-button row, after its title check and pause.
void TwoButtonHandOff(const ServiceEntry& entry, Desktop& desktop, ActionHost& host) {
    const HandOffPath path = handoff::ChoosePath();
    const bool shell = path == HandOffPath::Shell;
    // The shell path waits 250 ms around its copy, and the keystroke path takes two 150 ms waits;
    // OneClickAction uses 150 ms on the shell path instead.
    const auto captured = shell ? handoff::CaptureSelection(desktop, host, path, 250)
                                : handoff::CaptureSelection(desktop, host, path, 150, 150);
    // Without a captured selection nothing is opened and nothing is pasted.
    if (!captured) return;
    const std::string& selection = *captured;
    // The shell path is given this builder together with the selection, not only the finished
    // address.
    const auto around = [&](const std::string& text) { return EntryAddress(entry, text); };
    const std::string address = around(selection);

    // Every kind except OpenThenPaste opens the finished address straight away.
    if (entry.kind != HandOffKind::OpenThenPaste) {
        if (shell)
            handoff::ShellPath(desktop, around, selection);
        else
            handoff::KeystrokePath(desktop, address, 150, 150, 0);
        return;
    }
    // The page opens empty; once it has loaded, the selection is pasted into its text field.
    if (shell) {
        // An OpenThenPaste address holds no text, so the page opens empty. The clipboard is set to
        // the selection only after the load wait, for example 4000 ms and then 150 ms for the Bing
        // Translator rows.
        handoff::ShellPath(desktop, address);
        desktop.Pause(entry.waits.shellLoad);
        desktop.SetClipboardText(selection);
        desktop.Pause(entry.waits.shellClipboard);
    } else {
        // A failed keystroke hand-off stops before anything is pasted; otherwise the load wait
        // follows, which is 700 ms for the Bing Translator rows.
        if (!handoff::KeystrokePath(desktop, address, 150, 150, 150)) return;
        desktop.Pause(entry.waits.keystrokeLoad);
    }
    PasteAndEnter(desktop, 150);
}

// Shared by the left button of the two-button rows and by the translate case of the country
// pictures.
void LeftPart(const ServiceEntry& entry, Desktop& desktop, ActionHost& host) {
    handoff::TitleCheck(desktop, host);
    desktop.Pause(150);
    TwoButtonHandOff(entry, desktop, host);
}

}  // namespace

std::string EntryAddress(const ServiceEntry& entry, const std::string& selection,
                         const std::string& dateFilter) {
    // The escape count comes from the template: one level for each "{key}" that expands to a whole
    // address with a scheme.
    const std::string page = HostAddress(entry.host) + ExpandTemplate(entry.path);
    const std::string text = handoff::EscapeSelection(selection, NestedAddresses(entry.path));
    switch (entry.kind) {
        case HandOffKind::AppendQuery:
            return page + text + entry.suffix;
        case HandOffKind::DateMappedQuery:
            return page + text + dateFilter;
        case HandOffKind::OpenThenPaste:
        case HandOffKind::OpenHomeThenPaste:
            break;
    }
    return page;
}

// The two checks are independent, and the left one runs first. The right button does nothing on a
// row whose languageTail is null.
void ServiceClickAction(const ServiceEntry& entry, Desktop& desktop, ActionHost& host) {
    if (host.LeftButtonChecked()) LeftPart(entry, desktop, host);
    if (host.RightButtonChecked() && entry.languageTail)
        GeneralSearch(desktop, host, "google", entry.languageTail, true);
}

void OneClickAction(const ServiceEntry& entry, Desktop& desktop, ActionHost& host) {
    handoff::TitleCheck(desktop, host);
    std::string dateFilter;
    // Only DateMappedQuery rows read the stored time; every other kind keeps the empty filter.
    if (entry.kind == HandOffKind::DateMappedQuery)
        dateFilter = DateFilter(entry.dateEngine, host.ReadTime());

    const HandOffPath path = handoff::ChoosePath();
    const bool shell = path == HandOffPath::Shell;
    const auto captured = shell ? handoff::CaptureSelection(desktop, host, path, 150)
                                : handoff::CaptureSelection(desktop, host, path, 150, 150);
    if (!captured) return;
    const std::string& selection = *captured;
    const auto around = [&](const std::string& text) { return EntryAddress(entry, text, dateFilter); };
    const std::string address = around(selection);

    // Every kind except OpenHomeThenPaste opens the finished address after a 150 ms pause.
    if (entry.kind != HandOffKind::OpenHomeThenPaste) {
        desktop.Pause(150);
        if (shell)
            handoff::ShellPath(desktop, around, selection);
        else
            handoff::KeystrokePath(desktop, address, 150, 250, 0);
        return;
    }
    // The home page opens empty; the text is pasted into its search field once it has loaded.
    if (shell) {
        // The clipboard holds the address while the shell path opens it, and is then overwritten
        // with the selection so that the later paste inserts the selection. The 5000 ms wait
        // covers the home page's load; the keystroke path waits 3000 ms.
        desktop.SetClipboardText(address);
        handoff::ShellPath(desktop, address);
        desktop.SetClipboardText(selection);
        desktop.Pause(5000);
    } else {
        if (!handoff::KeystrokePath(desktop, address, 150, 250, 0)) return;
        desktop.Pause(3000);
    }
    // Rows with tabStep move the focus forward four fields before pasting.
    if (entry.tabStep) {
        desktop.SendKeys("{tab 4}");
        desktop.Pause(50);
    }
    PasteAndEnter(desktop, 250);
}

void CountryClickAction(const CountryEntry& entry, Desktop& desktop, ActionHost& host) {
    const ServiceEntry translation{entry.picture,
                                   "GroupBox20",
                                   nullptr,
                                   "translate.google",
                                   entry.translatePath,
                                   "",
                                   HandOffKind::AppendQuery,
                                   false,
                                   {},
                                   false,
                                   DateEngine::None,
                                   nullptr};
    // The options flag passed depends on the mode the search runs under.
    auto search = [&](bool optionsApply) {
        GeneralSearch(desktop, host, entry.searchHost, entry.languageTail, optionsApply);
    };
    auto translate = [&] { LeftPart(translation, desktop, host); };

    // Four blocks in this order; the modes and the buttons are each exclusive, so one runs at most.
    if (host.SearchModeChecked() && host.LeftButtonChecked()) search(entry.optionsInSearchMode);
    if (host.SearchModeChecked() && host.RightButtonChecked()) translate();
    if (host.TranslationModeChecked() && host.RightButtonChecked()) search(entry.optionsInTranslationMode);
    if (host.TranslationModeChecked() && host.LeftButtonChecked()) translate();
}

}  // namespace selvane::services
