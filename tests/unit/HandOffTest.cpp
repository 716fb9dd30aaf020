/*
 * Tests the hand-off primitives against a FakeDesktop that records each action in a trace,
 * together with a FakeActionHost. Trace entries are quoted key strings, pause lengths as numbers,
 * "read", "save", "put", "restore", "open" and "title". The tests cover capturing on both paths,
 * pasting on the keystroke path with the clipboard put back, opening on the shell path,
 * ShellSafeAddress encoding, and a composed two-button sequence whose pause total is checked on
 * the fake clock.
 */
#include <gtest/gtest.h>

#include "fakes/FakeActionHost.h"
#include "fakes/FakeDesktop.h"
#include "handoff/HandOff.h"
#include "handoff/Recognition.h"

namespace selvane::handoff {
namespace {

using Trace = std::vector<std::string>;

// The fixture gives each test fresh fakes, so traces and clipboard contents never carry over
// between tests.
class HandOffPrimitives : public ::testing::Test {
  protected:
    testing::FakeDesktop desktop;
    testing::FakeActionHost host;
};

TEST_F(HandOffPrimitives, CaptureOnTheShellPathCopiesWaitsAndReads) {
    // The shell path makes a single pause, between the copy and the read.
    EXPECT_EQ(CaptureSelection(desktop, host, HandOffPath::Shell, 250), "solar panel");
    EXPECT_EQ(desktop.trace, (Trace{"\"^c\"", "250", "read"}));
}

TEST_F(HandOffPrimitives, CaptureOnTheKeystrokePathReadsInNewTabAtThatMoment) {
    EXPECT_EQ(CaptureSelection(desktop, host, HandOffPath::Keystroke, 150, 150), "solar panel");
    // With inNewTab left at its default of false, the address bar is focused with ^l before the
    // read. Setting it to true switches this to ^t, and the second pause follows the new value
    // passed in.
    EXPECT_EQ(desktop.trace, (Trace{"\"^c\"", "150", "\"^l\"", "150", "read"}));

    desktop.trace.clear();
    host.inNewTab = true;
    CaptureSelection(desktop, host, HandOffPath::Keystroke, 150, 250);
    EXPECT_EQ(desktop.trace, (Trace{"\"^c\"", "150", "\"^t\"", "250", "read"}));
}

TEST_F(HandOffPrimitives, NothingCopiedGivesTheEarlierClipboardText) {
    // When the copy puts nothing on the clipboard, the capture returns whatever text was already
    // there.
    desktop.copyPutsSelection = false;
    desktop.clipboard = "earlier";
    EXPECT_EQ(CaptureSelection(desktop, host, HandOffPath::Shell, 250), "earlier");
}

TEST_F(HandOffPrimitives, KeystrokePathPastesTheAddressAndPutsTheClipboardBack) {
    desktop.clipboard = "a\"b";
    desktop.clipboardOther = "the page's HTML of it";
    // The trace shows a save before the address is put and a restore of the earlier text at the
    // end. Both clipboard parts come back, and passing 0 as the last pause leaves out the pause
    // after {enter}.
    KeystrokePath(desktop, "https://x/?q=a\"b", 150, 250, 0);
    EXPECT_EQ(desktop.trace, (Trace{"save", "put https://x/?q=a\"b", "150", "\"^v\"", "250", "\"{enter}\"",
                                    "restore a\"b"}));
    EXPECT_EQ(desktop.clipboard, "a\"b");
    EXPECT_EQ(desktop.clipboardOther, "the page's HTML of it");

    desktop.trace.clear();
    desktop.clipboard = "sel";
    KeystrokePath(desktop, "page", 150, 150, 150);
    EXPECT_EQ(desktop.trace,
              (Trace{"save", "put page", "150", "\"^v\"", "150", "\"{enter}\"", "150", "restore sel"}));
}

TEST_F(HandOffPrimitives, ShellPathOpensTheSafeAddress) {
    // Only the quotes become %22; spaces and & stay as they are.
    ShellPath(desktop, "https://metager.org/meta/meta.ger3?eingabe=say \"hi\" & co");
    EXPECT_EQ(desktop.opened, Trace{"https://metager.org/meta/meta.ger3?eingabe=say %22hi%22 & co"});
}

TEST(ShellSafeAddress, EncodesOnlyQuotesAndControlCharacters) {
    // Quotes and control bytes (tab, newline, carriage return, 0x01, 0x1F and 0x7F) become
    // uppercase %XX. UTF-8 bytes, &, #, ?, / and an existing %20 pass through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"a\"b", "a%22b"},
        {"tab\tnl\ncr\r", "tab%09nl%0Acr%0D"},
        {std::string("\x01\x1F\x7F", 3), "%01%1F%7F"},
        {"solar panel & co #1 \xE2\x80\x94 Gr\xC3\xB6\xC3\x9F"
         "e?/%20",
         "solar panel & co #1 \xE2\x80\x94 Gr\xC3\xB6\xC3\x9F"
         "e?/%20"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ShellSafeAddress(in), out) << in;
}

// The primitives put together as a two-button AppendQuery picture does, on both paths.
TEST_F(HandOffPrimitives, TwoButtonAppendQueryStepsOnBothPaths) {
    // Runs the title check, a 150 pause, then picks the path from the application name that the
    // title check stored.
    const auto run = [&] {
        TitleCheck(desktop, host);
        desktop.Pause(150);
        const HandOffPath path = ChoosePath();
        const std::string address = "https://etools.ch/searchSubmit.do?query=";
        if (path == HandOffPath::Shell) {
            ShellPath(desktop, address + CaptureSelection(desktop, host, path, 250).value());
        } else {
            const std::string selection = CaptureSelection(desktop, host, path, 150, 150).value();
            KeystrokePath(desktop, address + selection, 150, 150, 0);
        }
    };
    // "Notepad" is not a recognised browser, so the shell path runs, giving a clock of 150 + 250 =
    // 400.
    desktop.title = "notes.txt - Notepad";
    run();
    EXPECT_EQ(desktop.trace, (Trace{"title", "150", "\"^c\"", "250", "read",
                                    "open https://etools.ch/searchSubmit.do?query=solar panel"}));
    EXPECT_EQ(desktop.clock, 400);

    desktop.trace.clear();
    // The clock is reset so that the second run's total is measured on its own.
    desktop.clock = 0;
    // "Google Chrome" is recognised, so the keystroke path runs. Five pauses of 150 add up to 750,
    // since a final pause of 0 adds nothing.
    desktop.title = "Start - Google Chrome";
    run();
    EXPECT_EQ(desktop.trace, (Trace{"title", "150", "\"^c\"", "150", "\"^l\"", "150", "read", "save",
                                    "put https://etools.ch/searchSubmit.do?query=solar panel", "150",
                                    "\"^v\"", "150", "\"{enter}\"", "restore solar panel"}));
    EXPECT_EQ(desktop.clock, 750);
}

}  // namespace
}  // namespace selvane::handoff
