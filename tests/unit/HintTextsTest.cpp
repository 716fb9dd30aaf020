// Every hint a user can meet in the main window, read where the user meets it: in the tooltip of the
// control under the pointer. The texts are written out here, word for word.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "HintTexts.h"
#include "fakes/MainWindowFixture.h"
#include "shell/MainWindowDesign.h"

namespace selvane {
namespace {

using testing::CountryHint;
using testing::kClickTail;
using testing::kDragHint;
using testing::kImage1Hint;
using testing::MainWindowFixture;

const std::string kCrLf = "\r\n";

std::string ClickHint(const std::string& firstLines) {
    return firstLines + kClickTail;
}

// A second line under the first, indented by `blanks`.
std::string Indented(int blanks, const std::string& line) {
    return kCrLf + std::string(blanks, ' ') + line;
}

const std::string kSecondBrowserHint =
    "Multi Browser Search.\r\n"
    "\r\n"
    "If this is Enabled then you can do this: \r\n"
    "1 - Left Window > Surfing in Firefox Browser or other Browsers.\r\n"
    "2 - Right Window > Get the [Search Results or Translation Results]  in Google Chrome Browser.\r\n"
    "\r\n"
    "Note! : \r\n"
    "1 - Google Chrome Browser must be set as default Browser.\r\n"
    "2 - The[Search Results or Translation Results]  in the Other Browsers Are Disabled.\r\n"
    "\r\n"
    "Tip! :\r\n"
    "You can also Run Both Programs at the same time.\r\n"
    "1 - Run (SelvaneSlimpair.exe)\r\n"
    "\r\n"
    "(Disable CheckBox [Stay on Website...] on the First One)\r\n"
    "You can then Surfing in Firefox Browser or other Browsers. \r\n"
    "and then Get the [Search Results or Translation Results]  into  Firefox Browser or other Browsers. \r\n"
    "\r\n"
    "2 - Run (SelvaneSlim.exe) or (Selvane.exe)\r\n"
    "(And Enable CheckBox [Stay on Website...] + [Autohide]on the Second One) \r\n"
    "You can then Surfing in Firefox Browser or other Browsers. \r\n"
    "And then Get the [Search Results or Translation Results] in Google Chrome Browser.";

// Image196 starts every run with its hint switched off, whatever "ShowHint" says.
const char kStartsSilent[] = "Image196";

// Controls with a hint that no pointer reaches, and why; their hint is read from the control itself.
const std::map<std::string, const char*> kOutOfReach = {
    {"Image6", "hidden for the whole run"},
    {"Image167", "below the window's bottom"},
    {"Label8", "hidden for the whole run"},
};

// Every control of the main window that carries a hint, with the text it shows; every other control shows
// none.
const std::map<std::string, std::string>& Hints() {
    static const std::map<std::string, std::string> hints = {
        // The toolbar.
        {"Image1", kImage1Hint},
        {"Image12", "Settings"},
        {"Image22", "Close Window"},
        {"Image23", "End"},
        {"Image26", "Page Up"},
        {"Image31", "Go to Homepage"},
        {"Image11", kDragHint},
        {"Image28",
         "<Left Mouse 1xClick> - Copy Selected Text to Clipboard.\r\n"
         "<Left Mouse 2xClick> - Merge Copy (Copy=Copy+Selected Text)\r\n"
         "(With this you can Copy Selected Text on Different Places.)\r\n"
         "(You can use it for the Search Buttons)\r\n"
         "\r\n"
         "<Right Mouse 1xClick> - Clear Merge Clipboard + Clipboard."},
        {"Image29", "Cut"},
        {"Image30", "Paste"},
        {"Image24", "Home"},
        {"Image25", "Page Down"},
        {"Image27", "<Left Mouse 1xClick> - Close Tab \r\n<Right Mouse 1xClick> - New Tab "},
        // The drag pictures and labels.
        {"Image167", kDragHint},
        {"Image168", kDragHint},
        {"Label5", kDragHint},
        {"Label6", kDragHint},
        {"Label8", kDragHint},
        {"Label79", kDragHint},
        {"Label80", kDragHint},
        // "Google Search".
        {"Image2", CountryHint("US", "US", ".")},
        {"Image3", CountryHint("NL", "NL", "..")},
        {"Image4", CountryHint("DE", "DE", ".")},
        {"Image5", CountryHint("FR", "FR", ".")},
        {"Image7", CountryHint("IT", "IT", ".")},
        {"Image8", CountryHint("ES", "ES", ".")},
        {"Image9", CountryHint("RU", "RU", ".")},
        {"Image10", CountryHint("CN", "CN", ".")},
        {"Image6", CountryHint("GB", "EN", ".")},
        // "Search in Search Engines".
        {"Image149", ClickHint("1x Click - Do a [Duck] SEARCH from ANY SELECTED TEXT.")},
        {"Image14", ClickHint("1x Click - Do a [Bing] SEARCH from ANY SELECTED TEXT.")},
        {"Image15", ClickHint("1x Click - Do a [Yahoo] SEARCH from ANY SELECTED TEXT.")},
        {"Image16", ClickHint("1x Click - Do a [Dogpile] SEARCH from ANY SELECTED TEXT." +
                              Indented(33, "(Google+Bing+Yahoo Search)"))},
        {"Image17", ClickHint("1x Click - Do a [Swiss] SEARCH From ANY SELECTED TEXT." +
                              Indented(30, "(Search With Word Suggestions)"))},
        {"Image18", ClickHint("1x Click - Do a [Yandex] SEARCH from ANY SELECTED TEXT.") + " "},
        {"Image19", ClickHint("1x Click - Do a [StartPage] SEARCH from ANY SELECTED TEXT." +
                              Indented(32, "(Search Without History Influence)"))},
        {"Image148", ClickHint("1x Click - Do a [Baidu] SEARCH from ANY SELECTED TEXT.")},
        // "Video Search".
        {"Image20", ClickHint("1x Click - Do a [Youtube] SEARCH from ANY SELECTED TEXT.")},
        {"Image21", ClickHint("1x Click - DO a [Vimeo] SEARCH from ANY SELECTED TEXT.")},
        {"Image156", ClickHint("1x Click - DO a [Bing Video] SEARCH from ANY SELECTED TEXT.")},
        {"Image157", ClickHint("1x Click - DO a [Yandex Video] SEARCH from ANY SELECTED TEXT.")},
        // "Meta Search Engines".
        {"Image150", "[Meta Crawler] Search Engine"},
        {"Image151", "[EntireWeb] Search Engine"},
        {"Image152", "[Yippy] Search Engine"},
        {"Image153", "[Search Crypt] Search Engine"},
        {"Image154", "[Etools] Search Engine"},
        {"Image155", "[Metager] Search Engine"},
        {"Image158", "[Gibiru] Search Engine"},
        {"Image159", "[WebCrawler] Search Engine"},
        // "Encyclopedia Engines Search".
        {"Image13", ClickHint("1x Click - Do a [Wikipedia] SEARCH from ANY SELECTED TEXT.")},
        {"Image160", "Merriam Webster Dictionary"},
        {"Image161", "Reverse Dictionary"},
        {"Image162",
         "Quillbot - online rewriter\r\n"
         "\r\n"
         "Note: \r\n"
         "if the Text is not automatic in the text bar\r\n"
         "you can then click on [Paste Button] above!"},
        {"Image163", "Google Books Search"},
        {"Image164", "Related Words Search"},
        {"Image165", "Encyclopedia Search"},
        {"Image166", "TheFreeDictionary"},
        // "Social Media Search".
        {"Image169", ClickHint("1x Click - DO a [FaceBook] SEARCH from ANY SELECTED TEXT.")},
        {"Image170", ClickHint("1x Click - DO a [Twitter] SEARCH from ANY SELECTED TEXT.")},
        {"Image171", ClickHint("1x Click - DO a [Reddit] SEARCH from ANY SELECTED TEXT.")},
        {"Image172", ClickHint("1x Click - DO a [Social] SEARCH from ANY SELECTED TEXT.")},
        // "Software Search".
        {"Image173", "Download"},
        {"Image174", "Softpedia"},
        {"Image175", "Softonic"},
        {"Image176", "Software Informer"},
        {"Image177", "SourceForge"},
        {"Image178", "Tucows"},
        {"Image179", "MajorGeeks"},
        {"Image180", "FreewareFiles"},
        // "Mix Search".
        {"Image182", "Wiktionary"},
        {"Image183", "Lexicon"},
        {"Image184", "Lsi Keywords"},
        {"Image185", "WebArchive"},
        {"Image186", "Whois"},
        {"Image187", "Instant Domains or Keywords Search"},
        {"Image188", "Expires Domains or Keywords Search"},
        {"Image189", "Elsevier"},
        // "Images Gifs Icons Search".
        {"Image190", "Giphy"},
        {"Image191", "Gifer"},
        {"Image192", "Tenor"},
        {"Image193", "Twitter Gift search"},
        {"Image194", "Tumblr"},
        {"Image195", "DevianArt"},
        {"Image196",
         "Bing Gifs Search\r\n"
         "note:\r\n"
         "for to showing the Animations in Bing Search Engine,\r\n"
         "you need to enable [AutoGifs] in Settings from your Browser!"},
        {"Image197", "Imgur"},
        // The row buttons and the settings column.
        {"Button10", "More Buttons"},
        {"Button11", "More Buttons"},
        {"CheckBox3", kSecondBrowserHint},
        {"RadioButton3", "All - Search Results"},
        {"RadioButton4", "24 Hours - Search Results"},
        {"RadioButton5", "1 Week - Search Results"},
        {"RadioButton6", "1 Month - Search Results"},
        {"RadioButton7", "2 Months - Search Results"},
        {"RadioButton8", "3 Months - Search Results"},
        {"RadioButton9", "1 Year - Search Results"},
        {"RadioButton10", "2 Years - Search Results"},
    };
    return hints;
}

// Pictures that carry no hint text at all: the translators, the hover store and the lower area's
// decoration.
bool CarriesNoHint(const std::string& name) {
    if (name.rfind("Image", 0) != 0) return false;
    const int n = std::stoi(name.substr(5));
    return (n >= 84 && n <= 147) || (n >= 32 && n <= 83) || n == 199;
}

class HintTextsTest : public ::testing::Test, protected MainWindowFixture {
  protected:
    void SetUp() override {
        StartAndLayOut();
        form->Show();
    }

    // The text the tooltip shows over a control: its hint while its hint display is on.
    static std::string Shown(const ui::Control& c) { return c.ShowHint() ? c.Hint() : std::string(); }

    // Moves the pointer onto the middle of the control, its group brought into view first; false when
    // something else lies there.
    bool Hover(const std::string& name) const {
        const ui::Control& c = Ctl(name);
        for (const ui::Control* p = c.Parent(); p; p = p->Parent()) ShowGroup(p->Name());
        const ui::Point o = c.FormOrigin();
        const ui::Point middle{o.x + c.Width() / 2, o.y + c.Height() / 2};
        form->Mouse().Move(middle, {});
        return c.Showing() && form->Mouse().Hovered() == &c;
    }

    // Every control of the design: one with a hint shows exactly its text under the pointer, or, out of
    // the pointer's reach, holds it; every other control shows none.
    void ExpectEveryHint(bool silentPictureShows) {
        for (const design::DesignRow& row : design::MainWindowDesign()) {
            const std::string name = row.name;
            SCOPED_TRACE(name);
            const auto hint = Hints().find(name);
            if (hint == Hints().end()) {
                // Read directly: most of these are containers or lie beneath other controls.
                EXPECT_EQ(Shown(Ctl(name)), "");
                if (CarriesNoHint(name)) {
                    EXPECT_EQ(Ctl(name).Hint(), "");
                }
                continue;
            }
            const std::string expected = name == kStartsSilent && !silentPictureShows ? "" : hint->second;
            if (kOutOfReach.count(name)) {
                EXPECT_EQ(Shown(Ctl(name)), expected) << kOutOfReach.at(name);
                continue;
            }
            ASSERT_TRUE(Hover(name)) << "the pointer cannot reach it";
            EXPECT_EQ(Shown(*form->Mouse().Hovered()), expected);
        }
    }
};

TEST_F(HintTextsTest, EveryControlShowsItsOwnHintUnderThePointer) {
    // A name the design lacks would go unchecked.
    for (const auto& hint : Hints()) EXPECT_NE(design::FindDesignRow(hint.first), nullptr) << hint.first;
    {
        SCOPED_TRACE("first start");
        ExpectEveryHint(false);
    }
    // The first switch of "ShowHint" in a run brings Image196 in line with the other pictures.
    ASSERT_TRUE(ClickWithMouse("CheckBox2"));
    ASSERT_TRUE(ClickWithMouse("CheckBox2"));
    {
        SCOPED_TRACE("ShowHint switched off and on");
        ExpectEveryHint(true);
    }
}

}  // namespace
}  // namespace selvane
