// The tables a press reads, walked row by row the way a user gets there: options set by clicking them in
// the window, pictures pressed through the window's mouse input, the application in front as its title.
// Every expected value is written out by hand, not taken from the tables under test.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "fakes/MainWindowFixture.h"

namespace selvane {
namespace {

using Effects = std::vector<std::string>;
using ui::MouseButton;

constexpr char kGoogleQuery[] = "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=";
constexpr char kUsTail[] = "&lr=lang_us&hl=us&num=100";
constexpr char kNotepad[] = "notes.txt - Notepad";
constexpr char kChrome[] = "Start - Google Chrome";

class PressTablesTest : public ::testing::Test, public testing::MainWindowFixture {
  public:
    void SetUp() override {
        StartAndLayOut();
        form->Show();
        desktop.selection = "solar panel";
        desktop.title = kNotepad;
    }

    // The press of a picture from a clean trace; the window's options stay as the test set them.
    void Press(const std::string& picture, MouseButton button, const std::string& title = kNotepad) {
        desktop.title = title;
        desktop.trace.clear();
        desktop.opened.clear();
        ClickWithMouse(picture, button);
    }
    // The one address the shell was asked to open, or what went wrong.
    std::string Opened() const {
        if (desktop.opened.size() != 1) return std::to_string(desktop.opened.size()) + " addresses opened";
        return desktop.opened[0];
    }
    // Makes a check box's state the one wanted by clicking it, as the user would.
    void SetBox(const std::string& box, bool checked) {
        if (Ctl<ui::CheckBox>(box).Checked() != checked) ClickWithMouse(box);
        ASSERT_EQ(Ctl<ui::CheckBox>(box).Checked(), checked) << box;
    }
};

// --- The operator and extension buttons of the settings column ---------------------------------------

struct OptionCase {
    const char* button;
    const char* text;  // what it adds to the query: the operator before the selection, the filter before that
};

const OptionCase kOperatorCases[] = {
    {"RadioButton22", "intitle:"},
    {"RadioButton23", "inurl:"},
    {"RadioButton27", "intext:"},
    {"RadioButton24", "inanchor:"},
    {"RadioButton28", "allintitle:"},
    {"RadioButton29", "allinurl:"},
    {"RadioButton30", "allinanchor:"},
    {"RadioButton32", "site:"},
    {"RadioButton25", "link:"},
    {"RadioButton34", "info:"},
    {"RadioButton33", "filetype:"},
    {"RadioButton31", "related:"},
    {"RadioButton21", ""},  // "all", the design's choice
};

const OptionCase kExtensionCases[] = {
    {"RadioButton36", "site:.com "}, {"RadioButton37", "site:.org "},
    {"RadioButton38", "site:.net "}, {"RadioButton39", "site:.info "},
    {"RadioButton40", "site:.edu "}, {"RadioButton35", ""},  // "All", the design's choice
};

// Checks each button of an option group in turn, then right-presses a two-button picture: its general
// search reads the checked button of each group when it composes the address, which is the button's text
// followed by the rest of the query.
template <std::size_t N>
void ExpectEachButtonAdds(PressTablesTest& t, const OptionCase (&cases)[N], const char* picture,
                          const std::string& rest) {
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.button);
        t.ClickWithMouse(c.button);
        ASSERT_TRUE(t.Ctl<ui::RadioButton>(c.button).Checked());
        t.Press(picture, MouseButton::Right);
        EXPECT_EQ(t.Opened(), std::string(kGoogleQuery) + c.text + rest + kUsTail);
    }
}

TEST_F(PressTablesTest, EachOperatorButtonPutsItsTextBeforeTheSelection) {
    ExpectEachButtonAdds(*this, kOperatorCases, "Image149", "solar panel");
}

TEST_F(PressTablesTest, EachExtensionButtonPutsItsFilterBeforeTheQuery) {
    ClickWithMouse("RadioButton23");  // "Inurl:", to show that the filter comes first
    ExpectEachButtonAdds(*this, kExtensionCases, "Image150", "inurl:solar panel");
}

// --- The toolbar's keys --------------------------------------------------------------------------------

struct ToolbarCase {
    const char* picture;
    MouseButton button;
    const char* title;
    Effects effects;  // keys sent and clipboard writes, in order
};

const ToolbarCase kToolbarCases[] = {
    {"Image23", MouseButton::Left, kNotepad, {"\"{end}\""}},
    {"Image24", MouseButton::Left, kNotepad, {"\"{home}\""}},
    {"Image25", MouseButton::Left, kNotepad, {"\"{pgdn}\""}},
    {"Image26", MouseButton::Left, kNotepad, {"\"{pgup}\""}},
    {"Image29", MouseButton::Left, kNotepad, {"\"^x\""}},
    {"Image30", MouseButton::Left, kNotepad, {"\"^v\""}},
    {"Image30", MouseButton::Left, kChrome, {"\"^v\""}},  // the single keys ignore the application
    // The single keys have no press handler: the right button sends nothing.
    {"Image23", MouseButton::Right, kNotepad, {}},
    {"Image24", MouseButton::Right, kNotepad, {}},
    {"Image25", MouseButton::Right, kNotepad, {}},
    {"Image26", MouseButton::Right, kNotepad, {}},
    {"Image29", MouseButton::Right, kNotepad, {}},
    {"Image30", MouseButton::Right, kNotepad, {}},
    // The tab picture acts only in a recognised browser: left closes the tab, right opens one.
    {"Image27", MouseButton::Left, kChrome, {"\"^w\""}},
    {"Image27", MouseButton::Right, kChrome, {"\"^t\""}},
    {"Image27", MouseButton::Left, kNotepad, {}},
    {"Image27", MouseButton::Right, kNotepad, {}},
    // The copy picture: left copies, right empties the clipboard.
    {"Image28", MouseButton::Left, kNotepad, {"\"^c\""}},
    {"Image28", MouseButton::Right, kNotepad, {"put "}},
};

TEST_F(PressTablesTest, EachToolbarPictureSendsItsKeysForEachButton) {
    for (const ToolbarCase& c : kToolbarCases) {
        SCOPED_TRACE(std::string(c.picture) + (c.button == MouseButton::Left ? " left" : " right") + " in " +
                     c.title);
        Press(c.picture, c.button, c.title);
        EXPECT_EQ(desktop.Effects(), c.effects);
    }
}

// --- The application in front ------------------------------------------------------------------------

struct TitleCase {
    const char* title;
    bool secondBrowser;  // "Stay on Website and get search results in Second Browser"
    bool keystrokes;     // a recognised browser in front: the address goes in by keystrokes
};

const TitleCase kTitleCases[] = {
    // Every recognised browser, the option off.
    {"Start - Google Chrome", false, true},
    {"Start - Microsoft Edge", false, true},
    {"Start - Microsoft? Edge", false, true},
    {"Start - Yandex", false, true},
    {"Start - Google Search", false, true},
    {"Start - Google zoeken", false, true},
    {"Start - Mozilla Firefox", false, true},
    {"Start - Iron", false, true},
    {"Start - Opera", false, true},
    {"Start - Internet Explorer", false, true},
    // The option sends these to the default browser by the shell ...
    {"Start - Mozilla Firefox", true, false},
    {"Start - Iron", true, false},
    {"Start - Microsoft Edge", true, false},
    {"Start - Internet Explorer", true, false},
    {"Start - Opera", true, false},
    // ... and leaves these in front.
    {"Start - Google Chrome", true, true},
    {"Start - Microsoft? Edge", true, true},
    {"Start - Yandex", true, true},
    {"Start - Google Search", true, true},
    {"Start - Google zoeken", true, true},
    // Not browsers: exact names only, case and all.
    {"Start - iron", false, false},
    {"Start - iron", true, false},
    {"Start - google chrome", false, false},
    {"Start - Chrome", false, false},
    {"notes.txt - Notepad", false, false},
    {"notes.txt - Notepad", true, false},
};

TEST_F(PressTablesTest, EachBrowserTitleTakesTheKeystrokePathAndEveryOtherTheShell) {
    const std::string address = "https://metager.org/meta/meta.ger3?eingabe=solar panel";
    const Effects shell{"\"^c\"", "open " + address};
    const Effects keystrokes{"\"^c\"", "\"^l\"",      "put " + address,
                             "\"^v\"", "\"{enter}\"", "restore solar panel"};
    for (const TitleCase& c : kTitleCases) {
        SCOPED_TRACE(std::string(c.title) + (c.secondBrowser ? " with the second browser" : ""));
        SetBox("CheckBox3", c.secondBrowser);
        Press("Image155", MouseButton::Left, c.title);
        EXPECT_EQ(desktop.Effects(), c.keystrokes ? keystrokes : shell);
    }
}

// --- The time range --------------------------------------------------------------------------------

struct TimeCase {
    const char* button;  // of "Search by Date"
    const char* bing;    // what each engine's picture appends after the selection
    const char* yandex;
    const char* youtube;
    const char* google;  // and the general search after the result count
};

const TimeCase kTimeCases[] = {
    {"RadioButton13", "&as_qdr=h", "&as_qdr=h", "&as_qdr=h", "&as_qdr=h"},
    {"RadioButton4", "&filters=ex1%3a%22ez1%22", "&lr=10466&within=77", "&sp=EgQIAhAB", "&as_qdr=d1"},
    {"RadioButton5", "&filters=ex1%3a%22ez2%22", "&lr=10466&within=1", "&sp=EgIIAw%253D%253D", "&as_qdr=w1"},
    {"RadioButton6", "&filters=ex1%3a%22ez3%22", "&lr=10466&within=2", "&sp=EgIIBA%253D%253D", "&as_qdr=m1"},
    {"RadioButton7", "&filters=ex1%3a%22ez3%22", "&lr=10466&within=3", "&sp=EgIIBA%253D%253D", "&as_qdr=m2"},
    {"RadioButton8", "&filters=ex1%3a%22ez3%22", "&lr=10466&within=3", "&sp=EgIIBA%253D%253D", "&as_qdr=m3"},
    {"RadioButton9", "&filters=ex1%3a%22ez4%22", "&lr=10466&within=5", "&sp=EgIIBQ%253D%253D", "&as_qdr=y1"},
    {"RadioButton10", "&filters=ex1%3a%22ez4%22", "&lr=10466&within=6", "&sp=EgIIBQ%253D%253D", "&as_qdr=y2"},
    {"RadioButton26", "&as_qdr=y3", "&as_qdr=y3", "&as_qdr=y3", "&as_qdr=y3"},
    {"RadioButton3", "", "", "", ""},  // "All"
};

TEST_F(PressTablesTest, EachDateButtonGivesEachEngineItsOwnTimeParameter) {
    for (const TimeCase& c : kTimeCases) {
        SCOPED_TRACE(c.button);
        ClickWithMouse(c.button);
        ASSERT_TRUE(Ctl<ui::RadioButton>(c.button).Checked());
        for (MouseButton button : {MouseButton::Left, MouseButton::Right}) {  // one-click: either button
            Press("Image14", button);
            EXPECT_EQ(Opened(), std::string("https://www.bing.com/search?q=solar panel") + c.bing);
            Press("Image18", button);
            EXPECT_EQ(Opened(), std::string("https://yandex.com/search/?&text=solar panel") + c.yandex);
            Press("Image20", button);
            EXPECT_EQ(Opened(),
                      std::string("https://www.youtube.com/results?search_query=solar panel") + c.youtube);
        }
        Press("Image156", MouseButton::Right);
        EXPECT_EQ(Opened(), std::string(kGoogleQuery) + "solar panel" + kUsTail + c.google);
    }
}

}  // namespace
}  // namespace selvane
