/*
 * Tests how TitleCheck reads the title of the window in front from a FakeDesktop and turns it into
 * an application name and a browser decision. The name starts two bytes after the last hyphen of
 * the title, and a title with no hyphen keeps the name from before. With the second-browser option
 * on, some names are cleared to empty and count as not recognised. Each parameterised case seeds
 * the name from before, runs one check, and compares the name, IsRecognisedBrowser() and memo slot
 * 2.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "fakes/FakeActionHost.h"
#include "fakes/FakeDesktop.h"
#include "handoff/Recognition.h"

namespace selvane::handoff {
namespace {

// One row of the suite: the state before the check, the title and the option as input, and the
// name and browser flag expected afterwards.
struct TitleCase {
    // The name left by an earlier check. It survives only when the title has no hyphen, as in the
    // "Untitled" rows.
    std::string previousName;
    std::string title;
    bool secondBrowser;
    // Empty when the title ends at or just after its last hyphen, or when the second-browser
    // option clears the name.
    std::string name;
    bool recognised;
};

// Bytes outside printable ASCII as \xNN, so that a title names its case on one line.
std::string Quoted(const std::string& text) {
    // Quoted("\"a\"") gives "\x22a\x22", because the quote and the backslash are escaped like any
    // non-printable byte.
    std::string out = "\"";
    for (unsigned char c : text) {
        char escaped[8];
        // Eight bytes hold the six characters of \xNN plus the terminator. %02X always prints
        // exactly two hex digits for an unsigned char.
        std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
        out +=
            c >= 0x20 && c < 0x7F && c != '"' && c != '\\' ? std::string(1, static_cast<char>(c)) : escaped;
    }
    return out + "\"";
}

// The title, the previous name and the option name the case in the test list.
void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << Quoted(c.title) << " after " << Quoted(c.previousName)
        << (c.secondBrowser ? " with second browser" : "");
}

// Has no state of its own. Each case builds its own fakes, and only ForegroundAppName() carries
// over between cases.
class TitleCheckCase : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleCheckCase, NamesTheApplicationAndChoosesThePath) {
    const auto& c = GetParam();
    testing::FakeDesktop desktop;
    testing::FakeActionHost host;
    desktop.title = c.title;
    host.secondBrowser = c.secondBrowser;
    // ForegroundAppName() returns shared, assignable state that outlives a single check. It is set
    // in every case so that no name leaks in from the case before.
    ForegroundAppName() = c.previousName;

    TitleCheck(desktop, host);

    EXPECT_EQ(ForegroundAppName(), c.name);
    EXPECT_EQ(IsRecognisedBrowser(), c.recognised);
    // The name is also written into memo slot 2, and this slot must agree with
    // ForegroundAppName().
    EXPECT_EQ(host.memo[2], c.name);
}

const char* const kEnDashChrome = "Start \xE2\x80\x93 Google Chrome";

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleCheckCase,
    ::testing::Values(
        TitleCase{"", "New Tab - Google Chrome", false, "Google Chrome", true},
        TitleCase{"", "notes.txt - Notepad", false, "Notepad", false},
        TitleCase{"", "a - b - Opera", false, "Opera", true},  // the last hyphen decides
        TitleCase{"Notepad", "a-b-c", false, "", false},       // last hyphen is the second-to-last byte
        TitleCase{"Notepad", "page -", false, "", false},
        TitleCase{"", "news -Opera", false, "pera", false},                    // two bytes after the hyphen
        TitleCase{"Google Chrome", "Untitled", false, "Google Chrome", true},  // no hyphen: name stays
        TitleCase{"Google Chrome", "", false, "Google Chrome", true},
        TitleCase{"Notepad", kEnDashChrome, false, "Notepad", false},  // only byte 0x2D splits
        TitleCase{"", "x - Microsoft? Edge", false, "Microsoft? Edge", true},
        TitleCase{"", "x - Microsoft Edge", false, "Microsoft Edge", true},
        TitleCase{"", "x - Google zoeken", false, "Google zoeken", true},
        TitleCase{"", "x - google chrome", false, "google chrome", false},  // case-sensitive
        TitleCase{"", "x - iron", false, "iron", false}, TitleCase{"", "x - Iron", false, "Iron", true},
        // The second-browser option sends these six to the default browser by the shell.
        TitleCase{"", "x - Mozilla Firefox", true, "", false}, TitleCase{"", "x - Iron", true, "", false},
        TitleCase{"", "x - Microsoft Edge", true, "", false}, TitleCase{"", "x - iron", true, "", false},
        TitleCase{"", "x - Internet Explorer", true, "", false}, TitleCase{"", "x - Opera", true, "", false},
        TitleCase{"Opera", "Untitled", true, "", false},  // applies to a kept name too
        TitleCase{"", "x - Google Chrome", true, "Google Chrome", true},
        TitleCase{"", "x - Microsoft? Edge", true, "Microsoft? Edge", true},
        TitleCase{"", "x - Yandex", true, "Yandex", true},
        TitleCase{"", "x - Google Search", true, "Google Search", true}));

// memo[0] holds the whole title and memo[1] the part before the last hyphen, with its trailing
// blank kept. The title is read twice, but only one "title" step reaches the trace.
TEST(TitleCheck, WritesTitlePagePartAndNameAfterReadingTheTitleAgain) {
    testing::FakeDesktop desktop;
    testing::FakeActionHost host;
    desktop.title = "a - b - Opera";
    TitleCheck(desktop, host);
    EXPECT_EQ(host.memo[0], "a - b - Opera");
    EXPECT_EQ(host.memo[1], "a - b ");
    EXPECT_EQ(host.memo[2], "Opera");
    EXPECT_EQ(desktop.titleReads, 2);
    EXPECT_EQ(desktop.trace, std::vector<std::string>{"title"});
}

TEST(TitleCheck, TitleWithoutHyphenLeavesAnEmptyPagePart) {
    testing::FakeDesktop desktop;
    testing::FakeActionHost host;
    // The slot starts as "stale", which proves that TitleCheck writes an empty page part when
    // there is no hyphen rather than leaving the old value in place.
    host.memo[1] = "stale";
    desktop.title = "Untitled";
    TitleCheck(desktop, host);
    EXPECT_EQ(host.memo[1], "");
}

}  // namespace
}  // namespace selvane::handoff
