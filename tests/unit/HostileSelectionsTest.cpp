// Selections that the shell or the clipboard would turn into something else: what the service receives
// is what was selected, an address never outgrows the shell's command line, and a failed clipboard write
// pastes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakeActionHost.h"
#include "fakes/FakeDesktop.h"
#include "handoff/HandOff.h"
#include "services/Catalogue.h"

namespace selvane {
namespace {

using handoff::kShellAddressUnits;
using handoff::ShellAddress;
using handoff::ShellSafeSelection;
using testing::FakeActionHost;
using testing::FakeDesktop;
using Trace = std::vector<std::string>;

std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(ShellSafeSelection, EnvironmentReferencesBackslashesAndQuotesArriveAsSelected) {
    const std::pair<std::string, std::string> cases[] = {
        {"%USERNAME% %PATH%", "%25USERNAME%25 %25PATH%25"},
        {"C:\\Users\\", "C:%5CUsers%5C"},
        {"say \"hi\"", "say %22hi%22"},
        {"two\r\nlines\t", "two%0D%0Alines%09"},
        {"100%25", "100%2525"},  // a selected escape is text too
        // Blanks, signs and characters beyond ASCII pass as they are.
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 & #1 \xF0\x9F\x98\x80",
         "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 & #1 \xF0\x9F\x98\x80"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ShellSafeSelection(in), out) << in;
}

// An address of exactly kShellAddressUnits units around a selection: prefix + selection + "&x=1".
const std::string kPrefix = "https://example.org/?q=";
const std::string kTail = "&x=1";
const std::size_t kRoom = kShellAddressUnits - kPrefix.size() - kTail.size();  // units for the selection
std::string Around(const std::string& selection) {
    return kPrefix + selection + kTail;
}

TEST(ShellAddress, ALongSelectionIsCutAtTheEndOfAWholeCharacter) {
    struct Case {
        const char* what;
        std::string selection;
        std::string kept;  // the safe selection in the address
    };
    const Case cases[] = {
        {"fits exactly", Repeat("a", kRoom), Repeat("a", kRoom)},
        {"one too many", Repeat("a", kRoom + 1), Repeat("a", kRoom)},
        {"ten thousand", Repeat("a", 10000), Repeat("a", kRoom)},
        // Two UTF-8 bytes, one unit each: the cut counts units, not bytes.
        {"Cyrillic", Repeat("\xD0\x96", kRoom + 5), Repeat("\xD0\x96", kRoom)},
        // Two units each: with one unit of room left over, the pair is not split.
        {"emoji after one letter", "a" + Repeat("\xF0\x9F\x98\x80", kRoom),
         "a" + Repeat("\xF0\x9F\x98\x80", (kRoom - 1) / 2)},
        // Three units each: an escape is kept whole or left out.
        {"percent signs", Repeat("%", kRoom), Repeat("%25", kRoom / 3)},
        {"backslashes after one letter", "a" + Repeat("\\", kRoom), "a" + Repeat("%5C", (kRoom - 1) / 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShellAddress(Around, c.selection), Around(c.kept));
    }
}

TEST(ShellAddress, NothingOpensWhenEvenTheEmptySelectionDoesNotFit) {
    const std::string longTail = Repeat("&t=1", kShellAddressUnits / 4);
    const auto around = [&](const std::string& selection) { return kPrefix + selection + longTail; };
    EXPECT_EQ(ShellAddress(around, "solar panel"), "");

    FakeDesktop desktop;
    handoff::ShellPath(desktop, around, "solar panel");
    EXPECT_TRUE(desktop.opened.empty());
}

// One click of a picture with the window in front given by its title; the desktop afterwards.
FakeDesktop Click(const char* picture, const std::string& selection, const std::string& title,
                  FakeActionHost host = {}, int writesToFail = 0) {
    FakeDesktop desktop;
    desktop.selection = selection;
    desktop.title = title;
    desktop.writesToFail = writesToFail;
    services::RunPictureClick(picture, desktop, host);
    return desktop;
}

const char kNotepad[] = "notes.txt - Notepad";
const char kChrome[] = "Start - Google Chrome";

TEST(HostileSelections, ThroughThePicturesOnTheShellPath) {
    const std::string metager = "https://metager.org/meta/meta.ger3?eingabe=";
    const std::string tenThousand = Repeat("0123456789", 1000);
    EXPECT_EQ(Click("Image155", tenThousand, kNotepad).opened,
              Trace{metager + tenThousand.substr(0, kShellAddressUnits - metager.size())});
    EXPECT_EQ(Click("Image155", "%USERNAME%\\", kNotepad).opened, Trace{metager + "%25USERNAME%25%5C"});

    // The right button's search: the time range stays whole after the cut selection, and a stored time
    // range too long for any address opens nothing.
    FakeActionHost right;
    right.left = false;
    right.right = true;
    right.time = "&as_qdr=w1";
    const std::string google = "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=";
    const std::string tail = "&lr=lang_us&hl=us&num=100&as_qdr=w1";
    EXPECT_EQ(Click("Image155", tenThousand, kNotepad, right).opened,
              Trace{google + tenThousand.substr(0, kShellAddressUnits - google.size() - tail.size()) + tail});
    right.time = Repeat("&as_qdr=w1", 100);
    const FakeDesktop hugeTime = Click("Image155", "solar panel", kNotepad, right);
    EXPECT_TRUE(hugeTime.opened.empty());
    EXPECT_EQ(hugeTime.clipboard, "solar panel");
}

TEST(HostileSelections, TheKeystrokePathPastesTheWholeSelectionUnchanged) {
    const std::string selection = Repeat("%USERNAME%\\\"", 1000);
    EXPECT_EQ(Click("Image155", selection, kChrome).Effects(),
              (Trace{"\"^c\"", "\"^l\"", "put https://metager.org/meta/meta.ger3?eingabe=" + selection,
                     "\"^v\"", "\"{enter}\"", "restore " + selection}));
}

TEST(FailedClipboardWrite, StopsBeforeThePasteAndPutsTheClipboardBack) {
    FakeDesktop desktop;
    desktop.clipboard = "solar panel";
    desktop.writesToFail = 1;
    EXPECT_FALSE(handoff::KeystrokePath(desktop, "https://x/?q=solar panel", 150, 250, 0));
    EXPECT_EQ(desktop.trace, (Trace{"save", "put https://x/?q=solar panel failed", "restore solar panel"}));
    EXPECT_EQ(desktop.clipboard, "solar panel");

    // Through the pictures: no paste at all, also where a paste into the page would follow.
    struct Case {
        const char* picture;
        Trace effects;
    };
    const Case cases[] = {
        {"Image155",  // AppendQuery
         {"\"^c\"", "\"^l\"", "put https://metager.org/meta/meta.ger3?eingabe=solar panel failed",
          "restore solar panel"}},
        {"Image102",  // OpenThenPaste
         {"\"^c\"", "\"^l\"", "put https://www.bing.com/translator failed", "restore solar panel"}},
        {"Image16",  // OpenHomeThenPaste
         {"\"^c\"", "\"^l\"", "put https://www.dogpile.com/ failed", "restore solar panel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(Click(c.picture, "solar panel", kChrome, {}, 1).Effects(), c.effects);
    }
}

}  // namespace
}  // namespace selvane
