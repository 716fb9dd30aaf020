// The step sequences of the click actions, compared step by step with the sequences written out in
// full: title check, pauses, keys, clipboard reads and writes, the shell's open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/FakeActionHost.h"
#include "fakes/FakeDesktop.h"
#include "services/Catalogue.h"

namespace selvane {
namespace {

using testing::FakeActionHost;
using testing::FakeDesktop;
using Trace = std::vector<std::string>;

enum class Button { Left, Right, None };

struct TraceCase {
    const char* name;
    const char* picture;
    Button button;
    bool browser;  // a recognised browser in front: the keystroke path
    bool inNewTab;
    const char* time;  // the stored "Time"
    Trace steps;
    long pauseTotal;
};

const char kSel[] = "put solar panel";
const char kBack[] = "restore solar panel";  // the clipboard as the copy left it

// clang-format off
const TraceCase kTraceCases[] = {
    {"two-button AppendQuery, shell", "Image155", Button::Left, false, false, "all",
     {"title", "150", "\"^c\"", "250", "read", "open https://metager.org/meta/meta.ger3?eingabe=solar panel"},
     400},
    {"two-button AppendQuery, keystroke", "Image155", Button::Left, true, false, "all",
     {"title", "150", "\"^c\"", "150", "\"^l\"", "150", "read",
      "save", "put https://metager.org/meta/meta.ger3?eingabe=solar panel", "150", "\"^v\"", "150",
      "\"{enter}\"", kBack},
     750},
    {"two-button AppendQuery with suffix, keystroke in a new tab", "Image154", Button::Left, true, true, "all",
     {"title", "150", "\"^c\"", "150", "\"^t\"", "150", "read",
      "save", "put https://www.etools.ch/searchSubmit.do?query=solar panel&country=web&language=all", "150",
      "\"^v\"", "150", "\"{enter}\"", kBack},
     750},
    {"Bing Translator, shell", "Image102", Button::Left, false, false, "all",
     {"title", "150", "\"^c\"", "250", "read", "open https://www.bing.com/translator", "4000", kSel, "150",
      "\"^v\"", "150", "\"{enter}\""},
     4700},
    {"Bing Translator, keystroke", "Image102", Button::Left, true, false, "all",
     {"title", "150", "\"^c\"", "150", "\"^l\"", "150", "read", "save", "put https://www.bing.com/translator",
      "150", "\"^v\"", "150", "\"{enter}\"", "150", kBack, "700", "\"^v\"", "150", "\"{enter}\""},
     1750},
    {"Quillbot, shell", "Image162", Button::Left, false, false, "all",
     {"title", "150", "\"^c\"", "250", "read", "open https://quillbot.com/", "150", kSel, "4000", "\"^v\"",
      "150", "\"{enter}\""},
     4700},
    {"Quillbot, keystroke", "Image162", Button::Left, true, false, "all",
     {"title", "150", "\"^c\"", "150", "\"^l\"", "150", "read", "save", "put https://quillbot.com/", "150",
      "\"^v\"", "150", "\"{enter}\"", "150", kBack, "1500", "\"^v\"", "150", "\"{enter}\""},
     2550},
    {"Wikipedia one-click, shell", "Image13", Button::Left, false, false, "all",
     {"title", "\"^c\"", "150", "read", "150", "open https://en.wikipedia.org/wiki/solar panel"},
     300},
    {"Wikipedia one-click, keystroke", "Image13", Button::Left, true, false, "all",
     {"title", "\"^c\"", "150", "\"^l\"", "150", "read", "150",
      "save", "put https://en.wikipedia.org/wiki/solar panel", "150", "\"^v\"", "250", "\"{enter}\"", kBack},
     850},
    {"Wikipedia one-click, right press runs its own hand-off", "Image13", Button::Right, false, false, "all",
     {"title", "\"^c\"", "150", "read", "150", "open https://en.wikipedia.org/wiki/solar panel"},
     300},
    {"DateMappedQuery, shell", "Image20", Button::Left, false, false, "&as_qdr=w1",
     {"title", "\"^c\"", "150", "read", "150",
      "open https://www.youtube.com/results?search_query=solar panel&sp=EgIIAw%253D%253D"},
     300},
    {"DateMappedQuery, keystroke, right press", "Image14", Button::Right, true, false, "&as_qdr=d1",
     {"title", "\"^c\"", "150", "\"^l\"", "150", "read", "150",
      "save", "put https://www.bing.com/search?q=solar panel&filters=ex1%3a%22ez1%22", "150", "\"^v\"", "250",
      "\"{enter}\"", kBack},
     850},
    {"Dogpile, shell", "Image16", Button::Left, false, false, "all",
     {"title", "\"^c\"", "150", "read", "put https://www.dogpile.com/", "open https://www.dogpile.com/", kSel,
      "5000", "\"{tab 4}\"", "50", "\"^v\"", "250", "\"{enter}\""},
     5450},
    {"Dogpile, keystroke", "Image16", Button::Right, true, false, "all",
     {"title", "\"^c\"", "150", "\"^l\"", "150", "read", "save", "put https://www.dogpile.com/", "150",
      "\"^v\"", "250", "\"{enter}\"", kBack, "3000", "\"{tab 4}\"", "50", "\"^v\"", "250", "\"{enter}\""},
     4000},
    {"StartPage, shell", "Image19", Button::Left, false, false, "all",
     {"title", "\"^c\"", "150", "read", "put https://www.startpage.com/", "open https://www.startpage.com/",
      kSel, "5000", "\"^v\"", "250", "\"{enter}\""},
     5400},
    {"StartPage, keystroke", "Image19", Button::Left, true, false, "all",
     {"title", "\"^c\"", "150", "\"^l\"", "150", "read", "save", "put https://www.startpage.com/", "150",
      "\"^v\"", "250", "\"{enter}\"", kBack, "3000", "\"^v\"", "250", "\"{enter}\""},
     3950},
    {"general search, shell", "Image155", Button::Right, false, false, "&as_qdr=y3",
     {"title", "150", "\"^c\"", "250", "read", "150",
      "open https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=solar panel&lr=lang_us&hl=us&num=100&as_qdr=y3"},
     550},
    {"general search, keystroke", "Image100", Button::Right, true, false, "all",
     {"title", "150", "\"^c\"", "150", "\"^l\"", "200", "read", "150",
      "save", "put https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=solar panel&lr=lang_nl&hl=nl&num=100", "150",
      "\"^v\"", "250", "\"{enter}\"", kBack},
     1050},
    {"country search, keystroke in a new tab", "Image4", Button::Left, true, true, "all",
     {"title", "150", "\"^c\"", "150", "\"^t\"", "200", "read", "150",
      "save", "put https://www.google.de/?gfe_rd=cr&gws_rd=cr#q=solar panel&lr=lang_de&hl=de&num=100", "150",
      "\"^v\"", "250", "\"{enter}\"", kBack},
     1050},
    {"country translation, shell", "Image3", Button::Right, false, false, "all",
     {"title", "150", "\"^c\"", "250", "read", "open https://translate.google.com/#auto/nl/solar panel"},
     400},
    {"no button recorded yet: nothing", "Image155", Button::None, false, false, "all", {}, 0},
    {"no button recorded yet on Image167: nothing", "Image167", Button::None, true, false, "all", {}, 0},
};
// clang-format on

TEST(StepTraces, EverySequenceStepByStep) {
    for (const auto& c : kTraceCases) {
        SCOPED_TRACE(c.name);
        FakeDesktop desktop;
        FakeActionHost host;
        desktop.title = c.browser ? "New Tab - Google Chrome" : "notes.txt - Notepad";
        host.left = c.button == Button::Left;
        host.right = c.button == Button::Right;
        host.inNewTab = c.inNewTab;
        host.time = c.time;
        services::RunPictureClick(c.picture, desktop, host);
        EXPECT_EQ(desktop.trace, c.steps);
        EXPECT_EQ(desktop.clock, c.pauseTotal);
    }
}

// The general search puts back the plain selection, not the quoted and operated query.
TEST(StepTraces, KeystrokeSearchRestoresThePlainSelection) {
    FakeDesktop desktop;
    FakeActionHost host;
    desktop.title = "New Tab - Google Chrome";
    host.left = false;
    host.right = true;
    host.exactPhrase = true;
    host.searchOperator = "intitle:";
    services::RunPictureClick("Image190", desktop, host);
    EXPECT_EQ(
        desktop.trace.at(9),
        "put https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=intitle:\"solar panel\"&lr=lang_us&hl=us&num=100");
    EXPECT_EQ(desktop.clipboard, "solar panel");
}

// Nothing selected: the application leaves the clipboard as it was, and that text is looked up.
TEST(StepTraces, AnUnchangedClipboardIsTheSelection) {
    FakeDesktop desktop;
    FakeActionHost host;
    desktop.copyPutsSelection = false;
    desktop.clipboard = "earlier text & more #1 Größe 日本";
    services::RunPictureClick("Image166", desktop, host);
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0], "https://www.thefreedictionary.com/earlier text %26 more %231 Größe 日本");
}

// A clipboard that another program holds cannot be read: that is no empty selection, and nothing is opened,
// typed or put on the clipboard after the read, on any path of any kind of action. On the keystroke path a
// clipboard that cannot be saved before the address is written stops the action there too.
TEST(StepTraces, AClipboardThatCannotBeReadOrSavedEndsTheAction) {
    struct Case {
        const char* picture;
        Button button;
    };
    const Case cases[] = {
        {"Image155", Button::Left},   // two-button AppendQuery
        {"Image102", Button::Left},   // OpenThenPaste
        {"Image13", Button::Left},    // one-click AppendQuery
        {"Image20", Button::Right},   // DateMappedQuery
        {"Image16", Button::Left},    // OpenHomeThenPaste
        {"Image155", Button::Right},  // general search
        {"Image4", Button::Left},     // country search
        {"Image3", Button::Right},    // country translation
    };
    for (const auto& c : cases) {
        for (const bool browser : {false, true}) {
            for (const bool saveFails : {false, true}) {
                if (saveFails && !browser) continue;  // only the keystroke path saves the clipboard
                SCOPED_TRACE(std::string(c.picture) + (browser ? ", keystroke" : ", shell") +
                             (saveFails ? ", save fails" : ", read fails"));
                FakeDesktop desktop;
                FakeActionHost host;
                desktop.title = browser ? "New Tab - Google Chrome" : "notes.txt - Notepad";
                host.left = c.button == Button::Left;
                host.right = c.button == Button::Right;
                desktop.readsToFail = saveFails ? 0 : 1;
                desktop.savesToFail = saveFails ? 1 : 0;
                services::RunPictureClick(c.picture, desktop, host);
                ASSERT_FALSE(desktop.trace.empty());
                EXPECT_EQ(desktop.trace.back(), saveFails ? "save failed" : "read failed");
                EXPECT_TRUE(desktop.opened.empty());
                EXPECT_EQ(desktop.clipboard, "solar panel");  // as the copy left it
            }
        }
    }
}

// Nothing selected in the browser and a picture on the clipboard: the address goes through the clipboard
// and the picture comes back, with no empty text in its place; a page that is pasted into afterwards gets
// what the clipboard holds again. A copy's other formats come back with its text.
TEST(StepTraces, TheKeystrokePathPutsBackEverythingTheClipboardHeld) {
    struct Case {
        const char* picture;
        bool copied;  // the browser copies a selection with its HTML, else the clipboard keeps a picture
    };
    for (const Case c :
         {Case{"Image155", false}, Case{"Image102", false}, Case{"Image16", true}, Case{"Image100", true}}) {
        SCOPED_TRACE(c.picture);
        FakeDesktop desktop;
        FakeActionHost host;
        desktop.title = "New Tab - Google Chrome";
        desktop.copyPutsSelection = c.copied;
        desktop.clipboard = c.copied ? "solar panel" : "";
        desktop.clipboardOther = c.copied ? "its HTML" : "a picture";
        if (std::string(c.picture) == "Image100") {
            host.left = false;
            host.right = true;
        }
        services::RunPictureClick(c.picture, desktop, host);
        const auto restore = std::find(desktop.trace.begin(), desktop.trace.end(),
                                       c.copied ? "restore solar panel" : "restore ");
        ASSERT_NE(restore, desktop.trace.end());
        EXPECT_EQ(std::count(desktop.trace.begin(), restore, "\"^v\""), 1);  // the address only
        EXPECT_EQ(desktop.clipboard, c.copied ? "solar panel" : "");
        EXPECT_EQ(desktop.clipboardOther, c.copied ? "its HTML" : "a picture");
    }
}

}  // namespace
}  // namespace selvane
