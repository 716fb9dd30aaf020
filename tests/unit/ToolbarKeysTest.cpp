/*
 * Tests the toolbar handlers against a fake desktop that records each step as text.
 * ToolbarKeyClick maps a picture to one quoted keystroke string. BrowserTabClick reads the window
 * title and pauses before deciding whether to send a key. CopyClick and MergeCopy share a click
 * latch and a merge buffer: a merge appends the copied text and a blank to the buffer and writes
 * the whole buffer to the clipboard, and a right copy empties both buffer and clipboard. Tests
 * that call twice clear the trace between calls so each expectation covers one press.
 */
#include <gtest/gtest.h>

#include "fakes/FakeActionHost.h"
#include "fakes/FakeDesktop.h"
#include "handoff/Recognition.h"
#include "handoff/ToolbarKeys.h"

namespace selvane::handoff {
namespace {

using Trace = std::vector<std::string>;

// A fresh fixture is built for each TEST_F, so the latch starts at 0 and the buffer starts empty
// in every test.
class Toolbar : public ::testing::Test {
  protected:
    testing::FakeDesktop desktop;
    testing::FakeActionHost host;
    // Passed by reference to CopyClick and MergeCopy; a left copy and a merge copy both leave it
    // at 1.
    int clickLatch = 0;
    // The gathered text; it keeps a trailing blank after each part, so "first" then "second" make
    // "first second ".
    std::string mergeBuffer;
};

TEST_F(Toolbar, SingleKeysSendTheirStringAndNothingElse) {
    const std::pair<const char*, const char*> pictures[] = {
        {"Image23", "{end}"},  {"Image24", "{home}"}, {"Image25", "{pgdn}"},
        {"Image26", "{pgup}"}, {"Image29", "^x"},     {"Image30", "^v"},
    };
    for (const auto& [picture, keys] : pictures) {
        // Cleared on each pass so the trace holds only this picture's single quoted keystroke
        // string.
        desktop.trace.clear();
        ToolbarKeyClick(desktop, picture);
        EXPECT_EQ(desktop.trace, Trace{"\"" + std::string(keys) + "\""}) << picture;
    }
    desktop.trace.clear();
    // Image27 has no key string, so nothing at all is sent.
    ToolbarKeyClick(desktop, "Image27");
    EXPECT_TRUE(desktop.trace.empty());
}

TEST_F(Toolbar, TabPictureActsOnlyInARecognisedBrowser) {
    struct Case {
        std::string title;
        bool left, secondBrowser;
        Trace trace;
    } cases[] = {
        {"Start - Google Chrome", true, false, {"title", "200", "\"^w\""}},
        {"Start - Google Chrome", false, false, {"title", "200", "\"^t\""}},
        {"notes.txt - Notepad", true, false, {"title", "200"}},
        {"Start - Mozilla Firefox", true, true, {"title", "200"}},
        {"Start - Mozilla Firefox", false, false, {"title", "200", "\"^t\""}},
    };
    for (const auto& c : cases) {
        desktop.trace.clear();
        desktop.title = c.title;
        host.left = c.left;
        host.secondBrowser = c.secondBrowser;
        BrowserTabClick(desktop, host);
        EXPECT_EQ(desktop.trace, c.trace) << c.title << " left=" << c.left;
    }
}

TEST_F(Toolbar, LeftCopySetsTheLatchAndCopiesOnly) {
    mergeBuffer = "gathered ";
    // A left copy only sends Ctrl+C; the buffer is neither read nor changed.
    CopyClick(desktop, host, clickLatch, mergeBuffer);
    EXPECT_EQ(clickLatch, 1);
    EXPECT_EQ(desktop.trace, Trace{"\"^c\""});
    EXPECT_EQ(mergeBuffer, "gathered ");
}

TEST_F(Toolbar, MergeCopiesGatherSelectionsEachWithABlank) {
    desktop.selection = "first";
    MergeCopy(desktop, clickLatch, mergeBuffer);
    EXPECT_EQ(clickLatch, 1);
    // After the copy comes a pause, the read, two further pauses, writing the buffer, and Right to
    // collapse the selection.
    EXPECT_EQ(desktop.trace, (Trace{"\"^c\"", "50", "read", "50", "50", "put first ", "\"{right}\""}));

    desktop.selection = "second";
    MergeCopy(desktop, clickLatch, mergeBuffer);
    EXPECT_EQ(desktop.clipboard, "first second ");
}

// Unread, the selection is not gathered: nothing is appended or written, and the selection stays selected
// (no "{right}") for another try.
TEST_F(Toolbar, AMergeCopyThatCannotReadTheClipboardStopsAfterTheRead) {
    mergeBuffer = "gathered ";
    desktop.clipboard = "another program's";
    desktop.readsToFail = 1;
    MergeCopy(desktop, clickLatch, mergeBuffer);
    // The trace ends at the failed read, so neither put nor Right follows.
    EXPECT_EQ(desktop.trace, (Trace{"\"^c\"", "50", "read failed"}));
    EXPECT_EQ(mergeBuffer, "gathered ");
}

TEST_F(Toolbar, RightCopyClearsBufferAndClipboardSoTheNextMergeStartsAfresh) {
    desktop.selection = "first";
    MergeCopy(desktop, clickLatch, mergeBuffer);
    host.left = false;
    desktop.trace.clear();
    CopyClick(desktop, host, clickLatch, mergeBuffer);
    // A right copy writes empty text to the clipboard, so the next merge starts from "second "
    // alone.
    EXPECT_EQ(desktop.trace, Trace{"put "});
    EXPECT_EQ(mergeBuffer, "");

    desktop.selection = "second";
    MergeCopy(desktop, clickLatch, mergeBuffer);
    EXPECT_EQ(desktop.clipboard, "second ");
}

TEST_F(Toolbar, MergeCopyWithNothingCopiedAppendsTheEarlierTextOnce) {
    desktop.copyPutsSelection = false;
    desktop.clipboard = "old";
    MergeCopy(desktop, clickLatch, mergeBuffer);
    // The clipboard still held "old" when nothing was copied, so that text is gathered with its
    // blank.
    EXPECT_EQ(desktop.clipboard, "old ");
    // The clipboard now holds the gathered text: copies that bring nothing new append nothing, and the
    // merge copy's other steps stay as they are.
    for (int press = 0; press < 3; ++press) {
        desktop.trace.clear();
        MergeCopy(desktop, clickLatch, mergeBuffer);
        // Here the clipboard equals the buffer, so nothing is appended, but the put and Right
        // steps still run.
        EXPECT_EQ(desktop.trace, (Trace{"\"^c\"", "50", "read", "50", "50", "put old ", "\"{right}\""}));
    }
    EXPECT_EQ(mergeBuffer, "old ");

    // A new selection is gathered again, and so is a plain copy's text, even one equal to a gathered part.
    desktop.copyPutsSelection = true;
    desktop.selection = "new";
    MergeCopy(desktop, clickLatch, mergeBuffer);
    EXPECT_EQ(desktop.clipboard, "old new ");
    desktop.clipboard = "old ";
    desktop.copyPutsSelection = false;
    MergeCopy(desktop, clickLatch, mergeBuffer);
    // The copied "old " already ends in a blank and gets one more, which makes two blanks at the
    // end.
    EXPECT_EQ(desktop.clipboard, "old new old  ");
}

TEST_F(Toolbar, MergeCopyOfAnEmptyClipboardAddsTheBlank) {
    desktop.copyPutsSelection = false;
    MergeCopy(desktop, clickLatch, mergeBuffer);
    // An empty read still appends the blank, so the buffer becomes a single space.
    EXPECT_EQ(desktop.clipboard, " ");
}

}  // namespace
}  // namespace selvane::handoff
