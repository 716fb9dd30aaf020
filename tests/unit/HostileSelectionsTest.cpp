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

using handoff::EscapeSelection;
using handoff::ShellAddress;
using testing::FakeActionHost;
using testing::FakeDesktop;
using Trace = std::vector<std::string>;

std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// How a service reads a query value: %XX is the byte, "+" a blank.
std::string Decoded(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16));
            at += 2;
        } else {
            out += text[at] == '+' ? ' ' : text[at];
        }
    }
    return out;
}

TEST(EscapeSelection, DelimitersOfAnAddressArriveAsSelected) {
    const std::pair<std::string, std::string> cases[] = {
        {"C++ tutorial", "C%2B%2B tutorial"},
        {"C# generics", "C%23 generics"},
        {"Tom & Jerry", "Tom %26 Jerry"},
        {"AT&T", "AT%26T"},
        {"what is 50% of 80?", "what is 50%25 of 80%3F"},
        {"a+b=c", "a%2Bb=c"},
        {"say \"hi\"", "say %22hi%22"},
        {"C:\\Users\\", "C:%5CUsers%5C"},
        {"%USERNAME% %PATH%", "%25USERNAME%25 %25PATH%25"},
        {"100%25", "100%2525"},  // a selected escape is text too
        {std::string("two\r\nlines\t\x01\x1F\x7F", 14), "two%0D%0Alines%09%01%1F%7F"},
        // The blank, the other signs and every character beyond ASCII stay as selected.
        {"a/b:c;d=e@f$g!h*i'j(k)l,m~n<o>p[q]r{s}t|u^v`w", "a/b:c;d=e@f$g!h*i'j(k)l,m~n<o>p[q]r{s}t|u^v`w"},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80",
         "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80"},  // Привет, мир
        {"smile \xF0\x9F\x98\x80 Gr\xC3\xB6\xC3\x9F"
         "e",
         "smile \xF0\x9F\x98\x80 Gr\xC3\xB6\xC3\x9F"
         "e"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(EscapeSelection(in), out);
        EXPECT_EQ(Decoded(EscapeSelection(in)), in);  // what the service reads
    }
}

// Inside an address that is another one's parameter, each outer service decodes once more.
TEST(EscapeSelection, EachNestedAddressEscapesTheEscapesOnceMore) {
    EXPECT_EQ(EscapeSelection("AT&T", 1), "AT%2526T");
    EXPECT_EQ(EscapeSelection("AT&T", 2), "AT%252526T");
    EXPECT_EQ(EscapeSelection("50% \"off\"", 1), "50%2525 %2522off%2522");
    EXPECT_EQ(EscapeSelection("solar panel \xC3\xBC", 1), "solar panel \xC3\xBC");
    for (const std::string text : {"C++ & C#?", "100%25", "a\\b\"c"})
        EXPECT_EQ(Decoded(Decoded(EscapeSelection(text, 1))), text) << text;
}

// The longest address Wine's shell hands over whole under the longest handler command it reads, as measured
// (tests/win/ShellAddressLimitTest.cpp): written out, not taken from the program, so that a changed limit
// shows here.
constexpr std::size_t kUnits = 771;
constexpr std::size_t kWindowsUnits = 2083;  // INTERNET_MAX_URL_LENGTH without the terminating zero
// An address of exactly kUnits units around a selection: prefix + selection + "&x=1".
const std::string kPrefix = "https://example.org/?q=";
const std::string kTail = "&x=1";
const std::size_t kRoom = kUnits - kPrefix.size() - kTail.size();  // units for the selection
std::string Around(const std::string& selection) {
    return kPrefix + EscapeSelection(selection) + kTail;
}

TEST(ShellAddress, ALongSelectionIsCutAtTheEndOfAWholeCharacter) {
    struct Case {
        const char* what;
        std::string selection;
        std::string kept;  // the start of the selection in the address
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
        {"percent signs", Repeat("%", kRoom), Repeat("%", kRoom / 3)},
        {"backslashes after one letter", "a" + Repeat("\\", kRoom), "a" + Repeat("\\", (kRoom - 1) / 3)},
        {"ampersands after two letters", "ab" + Repeat("&", kRoom), "ab" + Repeat("&", (kRoom - 2) / 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShellAddress(Around, c.selection, kUnits), Around(c.kept));
    }
}

TEST(ShellAddress, NothingOpensWhenEvenTheEmptySelectionDoesNotFit) {
    const std::string longTail = Repeat("&t=1", kUnits / 4);
    const auto around = [&](const std::string& selection) { return kPrefix + selection + longTail; };
    EXPECT_EQ(ShellAddress(around, "solar panel", kUnits), "");

    FakeDesktop desktop;
    handoff::ShellPath(desktop, around, "solar panel");
    EXPECT_TRUE(desktop.opened.empty());
}

// The shell that runs the program sets the limit: an address of exactly its length opens whole, one
// character more is cut off.
TEST(ShellAddress, TheLimitIsThatOfTheShellInUse) {
    const std::pair<handoff::ShellKind, std::size_t> shells[] = {
        {handoff::ShellKind::Windows, kWindowsUnits},
        {handoff::ShellKind::Wine, kUnits},
    };
    for (const auto& [shell, units] : shells) {
        SCOPED_TRACE(units);
        const std::string whole = Repeat("a", units - kPrefix.size() - kTail.size());
        for (const std::string& selection : {whole, whole + "b"}) {
            FakeDesktop desktop;
            desktop.shell = shell;
            handoff::ShellPath(desktop, Around, selection);
            EXPECT_EQ(desktop.opened, Trace{Around(whole)});
        }
    }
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
              Trace{metager + tenThousand.substr(0, kUnits - metager.size())});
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
              Trace{google + tenThousand.substr(0, kUnits - google.size() - tail.size()) + tail});
    right.time = Repeat("&as_qdr=w1", 100);
    const FakeDesktop hugeTime = Click("Image155", "solar panel", kNotepad, right);
    EXPECT_TRUE(hugeTime.opened.empty());
    EXPECT_EQ(hugeTime.clipboard, "solar panel");
}

TEST(HostileSelections, TheKeystrokePathPastesTheWholeSelectionEscapedAndPutsItBackAsRead) {
    const std::string selection = Repeat("%USERNAME%\\\"", 1000);
    EXPECT_EQ(Click("Image155", selection, kChrome).Effects(),
              (Trace{"\"^c\"", "\"^l\"",
                     "put https://metager.org/meta/meta.ger3?eingabe=" + Repeat("%25USERNAME%25%5C%22", 1000),
                     "\"^v\"", "\"{enter}\"", "restore " + selection}));
}

// Selections with the delimiters of an address, through the pictures: in a query, in a path, in the right
// button's search and inside the Baidu address within Google's page translation. Both paths open the same
// address.
TEST(HostileSelections, DelimitersArriveAsSelectedOnBothPaths) {
    struct Case {
        const char* picture;
        bool left;
        const char* selection;
        const char* address;
    };
    const Case cases[] = {
        {"Image149", true, "C++ tutorial", "https://duckduckgo.com/?q=C%2B%2B tutorial"},
        {"Image149", true, "C# generics", "https://duckduckgo.com/?q=C%23 generics"},
        {"Image149", true, "Tom & Jerry", "https://duckduckgo.com/?q=Tom %26 Jerry"},
        {"Image149", true, "what is 50% of 80?", "https://duckduckgo.com/?q=what is 50%25 of 80%3F"},
        {"Image149", true, "a+b=c", "https://duckduckgo.com/?q=a%2Bb=c"},
        {"Image13", true, "C# generics", "https://en.wikipedia.org/wiki/C%23 generics"},
        {"Image13", false, "what is 50% of 80?", "https://en.wikipedia.org/wiki/what is 50%25 of 80%3F"},
        {"Image160", true, "C# generics", "https://www.merriam-webster.com/dictionary/C%23 generics"},
        {"Image155", false, "AT&T",
         "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=AT%26T&lr=lang_us&hl=us&num=100"},
        {"Image155", false, "C++ tutorial",
         "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=C%2B%2B tutorial&lr=lang_us&hl=us&num=100"},
        // A site domain in the template is no address of its own: escaped once.
        {"Image169", true, "AT&T",
         "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:facebook.com AT%26T&lr=lang_us&hl=us&num=100"},
        {"Image148", true, "AT&T",
         "https://translate.google.com/translate?hl=en&sl=zh-CN&u=https://www.baidu.com/s?wd=AT%2526T"},
        {"Image148", true, "what is 50% of 80?",
         "https://translate.google.com/translate?hl=en&sl=zh-CN&u=https://www.baidu.com/s?wd=what is 50%2525 "
         "of "
         "80%253F"},
        {"Image148", true, "solar panel",
         "https://translate.google.com/translate?hl=en&sl=zh-CN&u=https://www.baidu.com/s?wd=solar panel"},
    };
    for (const auto& c : cases) {
        FakeActionHost host;
        host.left = c.left;
        host.right = !c.left;
        SCOPED_TRACE(std::string(c.picture) + (c.left ? " left " : " right ") + c.selection);
        EXPECT_EQ(Click(c.picture, c.selection, kNotepad, host).opened, Trace{c.address});
        EXPECT_EQ(Click(c.picture, c.selection, kChrome, host).Effects(),
                  (Trace{"\"^c\"", "\"^l\"", std::string("put ") + c.address, "\"^v\"", "\"{enter}\"",
                         std::string("restore ") + c.selection}));
    }
}

// The exact-phrase quotes are the option's, not the selection's: the browser's address bar takes them as
// they are; on the command line they would end the argument, so the shell path writes them %22.
TEST(HostileSelections, TheExactPhraseQuotesAreTheOptionsOwn) {
    FakeActionHost host;
    host.left = false;
    host.right = true;
    host.exactPhrase = true;
    host.searchOperator = "intitle:";
    const std::string base = "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=intitle:";
    const std::string tail = "&lr=lang_us&hl=us&num=100";
    EXPECT_EQ(Click("Image155", "say \"AT&T\"", kNotepad, host).opened,
              Trace{base + "%22say %22AT%26T%22%22" + tail});
    EXPECT_EQ(Click("Image155", "say \"AT&T\"", kChrome, host).Effects()[2],
              "put " + base + "\"say %22AT%26T%22\"" + tail);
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
