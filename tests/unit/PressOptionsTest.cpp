// The options that decide where or how a press goes, set on the real main window as the user sets them
// (a click on the box, the button or the spinner's arrow) and read by a picture pressed through the
// window's mouse: what reaches the desktop with each option on, and with it off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/MainWindowFixture.h"
#include "handoff/Recognition.h"

namespace selvane {
namespace {

using Effects = std::vector<std::string>;
constexpr ui::MouseButton L = ui::MouseButton::Left;
constexpr ui::MouseButton R = ui::MouseButton::Right;

constexpr char kNotepad[] = "notes.txt - Notepad";
constexpr char kChrome[] = "Solar - Google Chrome";
constexpr char kFirefox[] = "Solar - Mozilla Firefox";

const std::string kSearch = "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=";
const std::string kUs = "&lr=lang_us&hl=us&num=";
const std::string kNl = "&lr=lang_nl&hl=nl&num=";
const std::string kDuck = "https://duckduckgo.com/?q=solar panel";
const std::string kBing = "https://www.bing.com/search?q=solar panel";
const std::string kYouTube = "https://www.youtube.com/results?search_query=solar panel";
const std::string kDeepL = "https://www.deepl.com/translator#en/en/solar panel";
const std::string kTranslateEn = "https://translate.google.com/#auto/en/solar panel";
const std::string kTranslateNl = "https://translate.google.com/#auto/nl/solar panel";

// The shell path as the desktop sees it: the copy, then the address opened.
Effects Opened(const std::string& address) {
    return {"\"^c\"", "open " + address};
}
// The keystroke path: the copy, the tab key, the address pasted and entered, the clipboard put back.
Effects Typed(const char* tabKey, const std::string& address) {
    return {"\"^c\"",         std::string("\"") + tabKey + "\"",
            "put " + address, "\"^v\"",
            "\"{enter}\"",    "restore solar panel"};
}

// A started main window on the headless backing.
struct Window : testing::MainWindowFixture {
    Window() {
        StartAndLayOut();
        form->Show();
    }
    // An option control or a picture, clicked through the window's mouse input.
    void Click(const std::string& name, ui::MouseButton button = L) {
        ASSERT_TRUE(ClickWithMouse(name, button));
    }
};

struct PressCase {
    std::vector<const char*> clicks;  // the option controls the user clicked first, in order
    const char* title;                // of the window in front
    const char* picture;
    ui::MouseButton button;
    Effects expected;
};

// Each case in a window of its own, started afresh from an empty registry.
void ExpectPresses(const std::vector<PressCase>& cases) {
    for (const PressCase& c : cases) {
        std::string name = c.picture;
        name += c.button == L ? " left" : " right";
        name += std::string(" in ") + c.title + " after";
        for (const char* click : c.clicks) name += std::string(" ") + click;
        SCOPED_TRACE(name);
        Window window;
        for (const char* click : c.clicks) window.Click(click);
        window.desktop.title = c.title;
        window.desktop.trace.clear();
        window.Click(c.picture, c.button);
        EXPECT_EQ(window.desktop.Effects(), c.expected);
    }
}

// "In New Tab" chooses the key after the copy on the keystroke path of every press that has one; the
// shell path and the toolbar's tab picture do not read it.
TEST(PressOptions, InNewTabChoosesNewTabOrAddressBarOnTheKeystrokePathOnly) {
    ExpectPresses({
        {{}, kChrome, "Image149", L, Typed("^l", kDuck)},
        {{"CheckBox1"}, kChrome, "Image149", L, Typed("^t", kDuck)},
        {{}, kChrome, "Image149", R, Typed("^l", kSearch + "solar panel" + kUs + "100")},
        {{"CheckBox1"}, kChrome, "Image149", R, Typed("^t", kSearch + "solar panel" + kUs + "100")},
        {{"CheckBox1"}, kChrome, "Image14", R, Typed("^t", kBing)},
        {{"CheckBox1"}, kChrome, "Image3", L, Typed("^t", kSearch + "solar panel" + kNl + "100")},
        {{"CheckBox1"}, kChrome, "Image3", R, Typed("^t", kTranslateNl)},
        {{"CheckBox1"}, kNotepad, "Image149", L, Opened(kDuck)},
        {{"CheckBox1"}, kNotepad, "Image149", R, Opened(kSearch + "solar panel" + kUs + "100")},
        {{"CheckBox1"}, kChrome, "Image27", L, {"\"^w\""}},
        {{"CheckBox1"}, kChrome, "Image27", R, {"\"^t\""}},
        {{}, kChrome, "Image27", R, {"\"^t\""}},
        {{"CheckBox3", "CheckBox4"}, kChrome, "Image149", L, Typed("^l", kDuck)},
    });
}

// The box itself is read, not the "InNewTab" value it stores.
TEST(PressOptions, InNewTabIsReadFromTheBoxNotFromTheStore) {
    Window window;
    window.Click("CheckBox1");
    window.registry.WriteDword(window.Settings(), "InNewTab", 0);
    window.desktop.title = kChrome;
    window.Click("Image149", L);
    EXPECT_EQ(window.desktop.Effects(), Typed("^t", kDuck));

    window.Click("CheckBox1");
    window.registry.WriteDword(window.Settings(), "InNewTab", 1);
    window.desktop.trace.clear();
    window.Click("Image149", L);
    EXPECT_EQ(window.desktop.Effects(), Typed("^l", kDuck));
}

// The second-browser box empties the name of the six second browsers only, so that those take the shell
// path and the tab picture does nothing in them; other browsers keep the keystroke path.
TEST(PressOptions, TheSecondBrowserBoxSendsFirefoxButNotChromeToTheShell) {
    ExpectPresses({
        {{}, kFirefox, "Image149", L, Typed("^l", kDuck)},
        {{"CheckBox3"}, kFirefox, "Image149", L, Opened(kDuck)},
        {{}, kFirefox, "Image149", R, Typed("^l", kSearch + "solar panel" + kUs + "100")},
        {{"CheckBox3"}, kFirefox, "Image149", R, Opened(kSearch + "solar panel" + kUs + "100")},
        {{"CheckBox3"}, kFirefox, "Image14", L, Opened(kBing)},
        {{"CheckBox3"}, kFirefox, "Image3", R, Opened(kTranslateNl)},
        {{"CheckBox3"}, kChrome, "Image149", L, Typed("^l", kDuck)},
        {{}, kFirefox, "Image27", L, {"\"^w\""}},
        {{"CheckBox3"}, kFirefox, "Image27", L, {}},
        {{"CheckBox3"}, kChrome, "Image27", L, {"\"^w\""}},
    });
}

TEST(PressOptions, TheSecondBrowserBoxEmptiesTheApplicationNameOfTheTitleCheck) {
    const struct {
        const char* title;
        bool box;
        const char* appName;
    } cases[] = {
        {kFirefox, false, "Mozilla Firefox"},
        {kFirefox, true, ""},
        {"Solar - Opera", true, ""},
        {kChrome, true, "Google Chrome"},
        {"Solar - Microsoft? Edge", true, "Microsoft? Edge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + (c.box ? " with the box" : " without the box"));
        Window window;
        if (c.box) window.Click("CheckBox3");
        window.desktop.title = c.title;
        window.Click("Image149", L);
        EXPECT_EQ(handoff::ForegroundAppName(), c.appName);
        const auto& memo = window.Ctl<ui::Memo>("Memo1").Lines();
        ASSERT_EQ(memo.size(), 3u);
        EXPECT_EQ(memo[0], c.title);
        EXPECT_EQ(memo[2], c.appName);
    }
}

// The mode swaps the two buttons of the Google row only: search mode searches on the left and translates
// on the right, translation mode the other way round; every other picture is the same in both modes.
TEST(PressOptions, TheModeSwapsTheButtonsOfTheGoogleRowOnly) {
    ExpectPresses({
        {{}, kNotepad, "Image3", L, Opened(kSearch + "solar panel" + kNl + "100")},
        {{}, kNotepad, "Image3", R, Opened(kTranslateNl)},
        {{"RadioButton2"}, kNotepad, "Image3", L, Opened(kTranslateNl)},
        {{"RadioButton2"}, kNotepad, "Image3", R, Opened(kSearch + "solar panel" + kNl + "100")},
        {{"RadioButton2", "RadioButton1"},
         kNotepad,
         "Image3",
         L,
         Opened(kSearch + "solar panel" + kNl + "100")},
        {{"RadioButton2"}, kChrome, "Image2", L, Typed("^l", kTranslateEn)},
        {{"RadioButton2"}, kNotepad, "Image149", L, Opened(kDuck)},
        {{"RadioButton2"}, kNotepad, "Image149", R, Opened(kSearch + "solar panel" + kUs + "100")},
        {{"RadioButton2"}, kNotepad, "Image84", L, Opened(kDeepL)},
        {{"RadioButton2"}, kNotepad, "Image84", R, Opened(kSearch + "solar panel" + kUs + "100")},
        {{"RadioButton2"}, kNotepad, "Image14", R, Opened(kBing)},
    });
}

// The exact-phrase box quotes the selection of every search that takes the options; the translations,
// the services' own addresses and the US picture's translation-mode search stay unquoted. A browser is in
// front, so that the quotes reach the address as they are.
TEST(PressOptions, ExactPhraseQuotesTheSelectionOfTheSearchesThatTakeTheOptions) {
    const std::string quoted = "\"solar panel\"";
    ExpectPresses({
        {{"CheckBox4"}, kChrome, "Image149", R, Typed("^l", kSearch + quoted + kUs + "100")},
        {{"CheckBox4"}, kChrome, "Image3", L, Typed("^l", kSearch + quoted + kNl + "100")},
        {{"CheckBox4", "RadioButton2"}, kChrome, "Image3", R, Typed("^l", kSearch + quoted + kNl + "100")},
        {{"CheckBox4"}, kChrome, "Image2", L, Typed("^l", kSearch + quoted + kUs + "100")},
        {{"CheckBox4", "RadioButton2"},
         kChrome,
         "Image2",
         R,
         Typed("^l", kSearch + "solar panel" + kUs + "100")},
        {{"CheckBox4"}, kChrome, "Image3", R, Typed("^l", kTranslateNl)},
        {{"CheckBox4"}, kChrome, "Image149", L, Typed("^l", kDuck)},
        {{"CheckBox1", "CheckBox3"},
         kChrome,
         "Image149",
         R,
         Typed("^t", kSearch + "solar panel" + kUs + "100")},
    });
}

// The spinner stores the count, and each search reads it from the store; nothing else uses it.
TEST(PressOptions, TheResultCountOfTheSpinnerEndsEverySearch) {
    ExpectPresses({
        {{"UpDown1"}, kNotepad, "Image149", R, Opened(kSearch + "solar panel" + kUs + "110")},
        {{"UpDown1", "UpDown1"}, kChrome, "Image3", L, Typed("^l", kSearch + "solar panel" + kNl + "120")},
        {{"UpDown1"}, kNotepad, "Image3", R, Opened(kTranslateNl)},
        {{"UpDown1"}, kNotepad, "Image14", L, Opened(kBing)},
    });
}

// A date button stores its range; the searches append it as stored, Bing and YouTube in their own terms,
// and the services without a date filter ignore it.
TEST(PressOptions, TheDateButtonsFilterTheSearchesAndTheDateMappedEngines) {
    ExpectPresses({
        {{"RadioButton5"}, kNotepad, "Image149", R, Opened(kSearch + "solar panel" + kUs + "100&as_qdr=w1")},
        {{"RadioButton5"}, kNotepad, "Image3", L, Opened(kSearch + "solar panel" + kNl + "100&as_qdr=w1")},
        {{"RadioButton5"}, kNotepad, "Image14", L, Opened(kBing + "&filters=ex1%3a%22ez2%22")},
        {{"RadioButton5"}, kChrome, "Image20", R, Typed("^l", kYouTube + "&sp=EgIIAw%253D%253D")},
        {{"RadioButton5", "RadioButton3"}, kNotepad, "Image14", L, Opened(kBing)},
        {{"RadioButton5"}, kNotepad, "Image149", L, Opened(kDuck)},
        {{"RadioButton5"}, kNotepad, "Image3", R, Opened(kTranslateNl)},
    });
}

// One operator or one extension checked puts its text into the query; "all" and "All", checked at start,
// add nothing. The translations and the US picture's translation-mode search take neither.
TEST(PressOptions, TheCheckedOperatorAndExtensionShapeTheSearchesThatTakeTheOptions) {
    ExpectPresses({
        {{"RadioButton22"}, kNotepad, "Image149", R, Opened(kSearch + "intitle:solar panel" + kUs + "100")},
        {{"RadioButton37"}, kNotepad, "Image149", R, Opened(kSearch + "site:.org solar panel" + kUs + "100")},
        {{"RadioButton22", "RadioButton37"},
         kChrome,
         "Image3",
         L,
         Typed("^l", kSearch + "site:.org intitle:solar panel" + kNl + "100")},
        {{"RadioButton22", "RadioButton21", "RadioButton37", "RadioButton35"},
         kNotepad,
         "Image149",
         R,
         Opened(kSearch + "solar panel" + kUs + "100")},
        {{"RadioButton22", "RadioButton37", "RadioButton2"},
         kNotepad,
         "Image2",
         R,
         Opened(kSearch + "solar panel" + kUs + "100")},
        {{"RadioButton22", "RadioButton37"}, kNotepad, "Image3", R, Opened(kTranslateNl)},
        {{"RadioButton22", "RadioButton37"}, kNotepad, "Image84", L, Opened(kDeepL)},
    });
}

// The press records its button, and the action reads that record: a two-button picture runs its own
// address on the left and the general search on the right, a one-click picture its own for both, the tab
// picture closes or opens a tab, the copy picture copies or clears.
TEST(PressOptions, TheButtonOfThePressChoosesThePart) {
    ExpectPresses({
        {{}, kNotepad, "Image149", L, Opened(kDuck)},
        {{}, kNotepad, "Image149", R, Opened(kSearch + "solar panel" + kUs + "100")},
        {{}, kNotepad, "Image84", L, Opened(kDeepL)},
        {{}, kNotepad, "Image84", R, Opened(kSearch + "solar panel" + kUs + "100")},
        {{}, kNotepad, "Image14", L, Opened(kBing)},
        {{}, kNotepad, "Image14", R, Opened(kBing)},
        {{}, kChrome, "Image27", L, {"\"^w\""}},
        {{}, kNotepad, "Image27", L, {}},
        {{}, kNotepad, "Image28", L, {"\"^c\""}},
        {{}, kNotepad, "Image28", R, {"put "}},
    });
}

// The record is the last press's: each press of the same picture takes the part of its own button.
TEST(PressOptions, EachPressTakesThePartOfItsOwnButton) {
    Window window;
    for (ui::MouseButton button : {R, L, R, L}) window.Click("Image149", button);
    const std::string search = kSearch + "solar panel" + kUs + "100";
    EXPECT_EQ(window.desktop.opened, (Effects{search, kDuck, search, kDuck}));
}

}  // namespace
}  // namespace selvane
