// The address every service picture opens, for the left and the right button, from a table written
// out by hand: hosts, templates, suffixes and language tails as the catalogue must have them.
#include <gtest/gtest.h>

#include <set>

#include "fakes/FakeActionHost.h"
#include "fakes/FakeDesktop.h"
#include "fakes/MainWindowFixture.h"
#include "services/Catalogue.h"

namespace selvane {
namespace {

using testing::FakeActionHost;
using testing::FakeDesktop;

// The text the fake desktop returns as the selection. Every expected address spells it out with
// its blank unencoded.
constexpr char kSelection[] = "solar panel";
// The start of each right-button address: this prefix, then the selection, then the row's tail,
// then "100".
constexpr char kGoogleQuery[] = "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=";

// One catalogue picture with what each mouse button must hand to the browser.
struct PictureCase {
    const char* picture;
    const char* left;  // the address the left button opens (the page for the paste kinds)
    // For Image149 the right button gives kGoogleQuery + "solar panel" + "&lr=lang_us&hl=us&num="
    // + "100". For Image14 (tail nullptr) the right button must give the same Bing address as the
    // left.
    const char* tail;  // the right button's language tail; nullptr: one-click, the right runs the left
};

// Image140 and Image141 expect the same address, but they are separate pictures, so they still
// count as two rows in the coverage test.
const PictureCase kPictureCases[] = {
    // Search in Search Engines
    {"Image149", "https://duckduckgo.com/?q=solar panel", "&lr=lang_us&hl=us&num="},
    {"Image14", "https://www.bing.com/search?q=solar panel", nullptr},
    {"Image15", "https://search.yahoo.com/search;?p=solar panel", nullptr},
    {"Image16", "https://www.dogpile.com/", nullptr},
    {"Image17", "https://swisscows.com/?query=solar panel", nullptr},
    {"Image18", "https://yandex.com/search/?&text=solar panel", nullptr},
    {"Image19", "https://www.startpage.com/", nullptr},
    {"Image148",
     "https://translate.google.com/translate?hl=en&sl=zh-CN&u=https://www.baidu.com/s?wd=solar panel",
     "&lr=lang_us&hl=us&num="},
    // Video Search
    {"Image20", "https://www.youtube.com/results?search_query=solar panel", nullptr},
    {"Image21", "https://vimeo.com/search?q=solar panel", nullptr},
    {"Image156", "https://www.bing.com/videos/search?q=solar panel", "&lr=lang_us&hl=us&num="},
    {"Image157", "https://yandex.ru/video/search?text=solar panel&where=all", "&lr=lang_us&hl=us&num="},
    // Meta Search Engines
    {"Image150", "https://www.metacrawler.com/serp?q=solar panel", "&lr=lang_us&hl=us&num="},
    {"Image151", "https://www.entireweb.com/web?q=solar panel", "&lr=lang_us&hl=us&num="},
    {"Image152", "https://www.yippy.com/search?query=solar panel", "&lr=lang_us&hl=us&num="},
    {"Image153", "https://www.searchencrypt.com/search?eq=solar panel", "&lr=lang_us&hl=us&num="},
    {"Image154", "https://www.etools.ch/searchSubmit.do?query=solar panel&country=web&language=all",
     "&lr=lang_us&hl=us&num="},
    {"Image155", "https://metager.org/meta/meta.ger3?eingabe=solar panel", "&lr=lang_us&hl=us&num="},
    {"Image158", "https://gibiru.com/results.html?q=solar panel", "&lr=lang_us&hl=us&num="},
    {"Image159", "https://www.webcrawler.com/serp?q=solar panel", "&lr=lang_us&hl=us&num="},
    // Translation sets: en
    {"Image84", "https://www.deepl.com/translator#en/en/solar panel", "&lr=lang_us&hl=us&num="},
    {"Image85", "https://translate.google.com/#auto/en/solar panel", "&lr=lang_us&hl=us&num="},
    {"Image86", "https://www.bing.com/translator", "&lr=lang_us&hl=us&num="},
    {"Image87", "https://translate.yandex.com/?lang=en-en&text=solar panel", "&lr=lang_us&hl=us&num="},
    {"Image88", "https://de.pons.com/%C3%BCbersetzung/deutsch-englisch/solar panel?bidir=1",
     "&lr=lang_us&hl=us&num="},
    {"Image89", "https://www.linguee.com/english-english/search?source=auto&query=solar panel",
     "&lr=lang_us&hl=us&num="},
    {"Image90", "https://www.translate.com/au-en/solar panel", "&lr=lang_us&hl=us&num="},
    {"Image91", "https://enen.dict.cc/?s=solar panel", "&lr=lang_us&hl=us&num="},
    // de
    {"Image92", "https://www.deepl.com/translator#en/de/solar panel", "&lr=lang_de&hl=de&num="},
    {"Image93", "https://translate.google.com/#auto/de/solar panel", "&lr=lang_de&hl=de&num="},
    {"Image94", "https://www.bing.com/translator", "&lr=lang_de&hl=de&num="},
    {"Image95", "https://translate.yandex.com/?lang=en-de&text=solar panel", "&lr=lang_de&hl=de&num="},
    {"Image96", "https://de.pons.com/%C3%BCbersetzung/niederl%C3%A4ndisch-deutsch/solar panel?bidir=1",
     "&lr=lang_de&hl=de&num="},
    {"Image97", "https://www.linguee.com/english-german/search?source=auto&query=solar panel",
     "&lr=lang_de&hl=de&num="},
    {"Image98", "https://www.translate.com/au-de/solar panel", "&lr=lang_de&hl=de&num="},
    {"Image99", "https://ende.dict.cc/?s=solar panel", "&lr=lang_de&hl=de&num="},
    // nl
    {"Image100", "https://www.deepl.com/translator#en/nl/solar panel", "&lr=lang_nl&hl=nl&num="},
    {"Image101", "https://translate.google.com/#auto/nl/solar panel", "&lr=lang_nl&hl=nl&num="},
    {"Image102", "https://www.bing.com/translator", "&lr=lang_nl&hl=nl&num="},
    {"Image103", "https://translate.yandex.com/?lang=en-nl&text=solar panel", "&lr=lang_nl&hl=nl&num="},
    {"Image104", "https://de.pons.com/%C3%BCbersetzung/niederl%C3%A4ndisch-deutsch/solar panel?bidir=1",
     "&lr=lang_nl&hl=nl&num="},
    {"Image105", "https://www.linguee.com/english-dutch/search?query=solar panel", "&lr=lang_nl&hl=nl&num="},
    {"Image106", "https://www.translate.com/au-nl/solar panel", "&lr=lang_nl&hl=nl&num="},
    {"Image107", "https://ennl.dict.cc/?s=solar panel", "&lr=lang_nl&hl=nl&num="},
    // fr
    {"Image108", "https://www.deepl.com/translator#en/fr/solar panel", "&lr=lang_fr&hl=fr&num="},
    {"Image109", "https://translate.google.com/#auto/fr/solar panel", "&lr=lang_fr&hl=fr&num="},
    {"Image110", "https://www.bing.com/translator", "&lr=lang_fr&hl=fr&num="},
    {"Image111", "https://translate.yandex.com/?lang=en-fr&text=solar panel", "&lr=lang_fr&hl=fr&num="},
    {"Image112", "https://de.pons.com/%C3%BCbersetzung/englisch-franz%C3%B6sisch/solar panel?bidir=1",
     "&lr=lang_fr&hl=fr&num="},
    {"Image113", "https://www.linguee.com/english-french/search?query=solar panel", "&lr=lang_fr&hl=fr&num="},
    {"Image114", "https://www.translate.com/au-fr/solar panel", "&lr=lang_fr&hl=fr&num="},
    {"Image115", "https://enfr.dict.cc/?s=solar panel", "&lr=lang_fr&hl=fr&num="},
    // es
    {"Image116", "https://www.deepl.com/translator#en/es/solar panel", "&lr=lang_es&hl=es&num="},
    {"Image117", "https://translate.google.com/#auto/es/solar panel", "&lr=lang_es&hl=es&num="},
    {"Image118", "https://www.bing.com/translator", "&lr=lang_es&hl=es&num="},
    {"Image119", "https://translate.yandex.com/?lang=en-es&text=solar panel", "&lr=lang_es&hl=es&num="},
    {"Image120", "https://de.pons.com/%C3%BCbersetzung/englisch-spanisch/solar panel?bidir=1",
     "&lr=lang_es&hl=es&num="},
    {"Image121", "https://www.linguee.com/english-spanish/search?query=solar panel",
     "&lr=lang_es&hl=es&num="},
    {"Image122", "https://www.translate.com/au-es/solar panel", "&lr=lang_es&hl=es&num="},
    {"Image123", "https://enes.dict.cc/?s=solar panel", "&lr=lang_es&hl=es&num="},
    // it
    {"Image124", "https://www.deepl.com/translator#en/it/solar panel", "&lr=lang_it&hl=it&num="},
    {"Image125", "https://translate.google.com/#auto/it/solar panel", "&lr=lang_it&hl=it&num="},
    {"Image126", "https://www.bing.com/translator", "&lr=lang_it&hl=it&num="},
    {"Image127", "https://translate.yandex.com/?lang=en-it&text=solar panel", "&lr=lang_it&hl=it&num="},
    {"Image128", "https://de.pons.com/%C3%BCbersetzung/englisch-italienisch/solar panel?bidir=1",
     "&lr=lang_it&hl=it&num="},
    {"Image129", "https://www.linguee.com/english-italian/search?query=solar panel",
     "&lr=lang_it&hl=it&num="},
    {"Image130", "https://www.translate.com/au-it/solar panel", "&lr=lang_it&hl=it&num="},
    {"Image131", "https://enit.dict.cc/?s=solar panel", "&lr=lang_it&hl=it&num="},
    // ru
    {"Image132", "https://www.deepl.com/translator#en/ru/solar panel", "&lr=lang_ru&hl=ru&num="},
    {"Image133", "https://translate.google.com/#auto/ru/solar panel", "&lr=lang_ru&hl=ru&num="},
    {"Image134", "https://www.bing.com/translator", "&lr=lang_ru&hl=ru&num="},
    {"Image135", "https://translate.yandex.com/?lang=en-ru&text=solar panel", "&lr=lang_ru&hl=ru&num="},
    {"Image136", "https://de.pons.com/%C3%BCbersetzung/englisch-russisch/solar panel?bidir=1",
     "&lr=lang_ru&hl=ru&num="},
    {"Image137", "https://www.linguee.com/english-russian/search?query=solar panel",
     "&lr=lang_ru&hl=ru&num="},
    {"Image138", "https://www.translate.com/au-ru/solar panel", "&lr=lang_ru&hl=ru&num="},
    {"Image139", "https://enru.dict.cc/?s=solar panel", "&lr=lang_ru&hl=ru&num="},
    // zh-CN: its DeepL slot opens Google Translate like its second picture
    {"Image140", "https://translate.google.com/#auto/zh-CN/solar panel", "&lr=lang_zh-CN&hl=zh-CN&num="},
    {"Image141", "https://translate.google.com/#auto/zh-CN/solar panel", "&lr=lang_zh-CN&hl=zh-CN&num="},
    {"Image142", "https://www.bing.com/translator", "&lr=lang_zh-CN&hl=zh-CN&num="},
    {"Image143", "https://translate.yandex.com/?lang=en-zh&text=solar panel", "&lr=lang_zh-CN&hl=zh-CN&num="},
    {"Image144", "https://de.pons.com/%C3%BCbersetzung/englisch-chinesisch/solar panel?bidir=1",
     "&lr=lang_zh-CN&hl=zh-CN&num="},
    {"Image145", "https://www.linguee.com/english-chinese/search?query=solar panel",
     "&lr=lang_zh-CN&hl=zh-CN&num="},
    {"Image146", "https://www.translate.com/au-zh/solar panel", "&lr=lang_zh-CN&hl=zh-CN&num="},
    {"Image147", "https://encn.dict.cc/?s=solar panel", "&lr=lang_zh-CN&hl=zh-CN&num="},
    // the hidden drag picture with the French DeepL row
    {"Image167", "https://www.deepl.com/translator#en/fr/solar panel", "&lr=lang_fr&hl=fr&num="},
    // Encyclopedia Engines Search
    {"Image13", "https://en.wikipedia.org/wiki/solar panel", nullptr},
    {"Image160", "https://www.merriam-webster.com/dictionary/solar panel", "&lr=lang_us&hl=us&num="},
    {"Image161", "https://reversedictionary.org/wordsfor/solar panel", "&lr=lang_us&hl=us&num="},
    {"Image162", "https://quillbot.com/", "&lr=lang_us&hl=us&num="},
    {"Image163", "https://www.google.com.ph/search?tbm=bks&q=solar panel&num=100", "&lr=lang_us&hl=us&num="},
    {"Image164", "https://relatedwords.org/relatedto/solar panel", "&lr=lang_us&hl=us&num="},
    {"Image165", "https://www.encyclo.co.uk/meaning-of-solar panel", "&lr=lang_us&hl=us&num="},
    {"Image166", "https://www.thefreedictionary.com/solar panel", "&lr=lang_us&hl=us&num="},
    // Social Media Search
    {"Image169",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:facebook.com solar panel&lr=lang_us&hl=us&num=100",
     "&lr=lang_us&hl=us&num="},
    {"Image170",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:x.com solar panel&lr=lang_us&hl=us&num=100",
     "&lr=lang_us&hl=us&num="},
    {"Image171",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:reddit.com solar panel&lr=lang_us&hl=us&num=100",
     "&lr=lang_us&hl=us&num="},
    {"Image172", "https://www.social-searcher.com/social-buzz/?q5=solar panel", "&lr=lang_us&hl=us&num="},
    // Software Search
    {"Image173",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:download.cnet.com solar "
     "panel&lr=lang_us&hl=us&num=100",
     "&lr=lang_us&hl=us&num="},
    {"Image174",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:softpedia.com solar panel&lr=lang_us&hl=us&num=100",
     "&lr=lang_us&hl=us&num="},
    {"Image175",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:en.softonic.com solar "
     "panel&lr=lang_us&hl=us&num=100",
     "&lr=lang_us&hl=us&num="},
    {"Image176",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:software.informer.com solar "
     "panel&lr=lang_us&hl=us&num=100",
     "&lr=lang_us&hl=us&num="},
    {"Image177",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:sourceforge.net solar "
     "panel&lr=lang_us&hl=us&num=100",
     "&lr=lang_us&hl=us&num="},
    {"Image178",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:tucows.com solar panel&lr=lang_us&hl=us&num=100",
     "&lr=lang_us&hl=us&num="},
    {"Image179",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:majorgeeks.com solar panel&lr=lang_us&hl=us&num=100",
     "&lr=lang_us&hl=us&num="},
    {"Image180",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:freewarefiles.com solar "
     "panel&lr=lang_us&hl=us&num=100",
     "&lr=lang_us&hl=us&num="},
    // Mix Search
    {"Image182", "https://en.wiktionary.org/w/index.php?search=solar panel", "&lr=lang_us&hl=us&num="},
    {"Image183", "https://www.lexico.com/search?filter=dictionary&query=solar panel",
     "&lr=lang_us&hl=us&num="},
    {"Image184", "https://www.lsikeywords.com/results?search-term=solar panel", "&lr=lang_us&hl=us&num="},
    {"Image185", "https://web.archive.org/web/*/solar panel", "&lr=lang_us&hl=us&num="},
    {"Image186", "https://www.whois.com/whois/solar panel", "&lr=lang_us&hl=us&num="},
    {"Image187", "https://instantdomainsearch.com/#search=solar panel", "&lr=lang_us&hl=us&num="},
    {"Image188", "https://www.expireddomains.net/domain-name-search/?q=solar panel&searchinit=1",
     "&lr=lang_us&hl=us&num="},
    {"Image189", "https://www.elsevier.com/search-results?query=solar panel", "&lr=lang_us&hl=us&num="},
    // Images Gifs Icons Search
    {"Image190", "https://giphy.com/search/solar panel", "&lr=lang_us&hl=us&num="},
    {"Image191", "https://gifer.com/en/gifs/solar panel", "&lr=lang_us&hl=us&num="},
    {"Image192", "https://tenor.com/search/solar panel", "&lr=lang_us&hl=us&num="},
    {"Image193", "https://x.com/search?q=gifs solar panel", "&lr=lang_us&hl=us&num="},
    {"Image194", "https://www.tumblr.com/search/solar panel", "&lr=lang_us&hl=us&num="},
    {"Image195", "https://www.deviantart.com/search?q=solar panel", "&lr=lang_us&hl=us&num="},
    {"Image196", "https://www.bing.com/images/search?q=solar panel gifs", "&lr=lang_us&hl=us&num="},
    {"Image197", "https://imgur.com/search?q=solar panel", "&lr=lang_us&hl=us&num="},
};

// The first address handed to the browser: opened by the shell or put on the clipboard for pasting.
std::string FirstHandedAddress(const FakeDesktop& desktop) {
    for (const auto& step : desktop.trace)
        if (step.rfind("open ", 0) == 0 || step.rfind("put ", 0) == 0) return step.substr(step.find(' ') + 1);
    // A value no expected address equals, so a press that hands nothing over fails with a readable
    // message.
    return "(nothing)";
}

// One click of the picture with the options given; returns the first address handed to the browser on
// the path that the window in front decides.
std::string FirstAddress(const char* picture, bool left, bool browserInFront, FakeActionHost host = {}) {
    // A fresh desktop per call, so the trace holds only this click's steps.
    FakeDesktop desktop;
    desktop.selection = kSelection;
    // The Chrome title sends the click down the keystroke path, where the address is put on the
    // clipboard; the Notepad title sends it down the shell path, where the address is opened.
    // FirstHandedAddress accepts either step.
    desktop.title = browserInFront ? "Start - Google Chrome" : "notes.txt - Notepad";
    // left and right are always set as opposites, so exactly one button is pressed. The other host
    // options come from the caller's copy.
    host.left = left;
    host.right = !left;
    // Runs the catalogue's handler directly, with no window. The window-driven suite below checks
    // the form's own binding.
    services::RunPictureClick(picture, desktop, host);
    return FirstHandedAddress(desktop);
}

// Every row of kPictureCases but the one left out: address(picture, left, browserInFront) gives the row's
// address for each button on each path.
template <class Address>
void ExpectEveryPictureAddress(Address address, const std::string& leftOut = "") {
    for (const auto& c : kPictureCases) {
        // c.picture is compared with the std::string leftOut by content. An empty leftOut matches
        // no row, so every row runs.
        if (c.picture == leftOut) continue;
        // Rows with no tail expect the right button to repeat the left address.
        const std::string right = c.tail ? std::string(kGoogleQuery) + kSelection + c.tail + "100" : c.left;
        // Both paths must hand over exactly the same address, so the path changes only how the
        // address travels and never its text.
        for (bool browser : {false, true}) {
            SCOPED_TRACE(std::string(c.picture) + (browser ? " keystroke path" : " shell path"));
            EXPECT_EQ(address(c.picture, true, browser), c.left);
            EXPECT_EQ(address(c.picture, false, browser), right);
        }
    }
}

TEST(ServiceAddresses, EveryPictureOnBothButtonsAndBothPaths) {
    ExpectEveryPictureAddress(
        [](const char* picture, bool left, bool browser) { return FirstAddress(picture, left, browser); });
}

// Checks that the table and the catalogue match one to one.
TEST(ServiceAddresses, TheTableCoversEveryCatalogueRow) {
    std::set<std::string> listed;
    for (const auto& c : kPictureCases) listed.insert(c.picture);
    // Every catalogue entry must have a row.
    for (const auto* entry : services::AllServiceEntries())
        EXPECT_TRUE(listed.count(entry->picture)) << entry->picture;
    // The sizes must also match, so a row naming no catalogue picture fails here. A repeated
    // picture name collapses in the set and fails too.
    EXPECT_EQ(listed.size(), services::AllServiceEntries().size());
}

// A country flag picture, whose two buttons swap roles between search mode and translation mode.
struct CountryCase {
    const char* picture;
    const char* searchInSearchMode;       // left button in search mode, the options set below applied
    const char* searchInTranslationMode;  // right button in translation mode
    const char* translation;              // the other button in either mode
};

// Options chosen: exact phrase, "intitle:", ".org". Image2's translation-mode search and both of
// Image6's searches ignore them.
const CountryCase kCountryCases[] = {
    {"Image2",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar "
     "panel\"&lr=lang_us&hl=us&num=100",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=solar panel&lr=lang_us&hl=us&num=100",
     "https://translate.google.com/#auto/en/solar panel"},
    {"Image3",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar "
     "panel\"&lr=lang_nl&hl=nl&num=100",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar "
     "panel\"&lr=lang_nl&hl=nl&num=100",
     "https://translate.google.com/#auto/nl/solar panel"},
    {"Image4",
     "https://www.google.de/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar "
     "panel\"&lr=lang_de&hl=de&num=100",
     "https://www.google.de/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar "
     "panel\"&lr=lang_de&hl=de&num=100",
     "https://translate.google.com/#auto/de/solar panel"},
    {"Image5",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar "
     "panel\"&lr=lang_fr&hl=fr&num=100",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar "
     "panel\"&lr=lang_fr&hl=fr&num=100",
     "https://translate.google.com/#auto/fr/solar panel"},
    {"Image7",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar "
     "panel\"&lr=lang_it&hl=it&num=100",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar "
     "panel\"&lr=lang_it&hl=it&num=100",
     "https://translate.google.com/#auto/it/solar panel"},
    {"Image8",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar "
     "panel\"&lr=lang_es&hl=es&num=100",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar "
     "panel\"&lr=lang_es&hl=es&num=100",
     "https://translate.google.com/#auto/es/solar panel"},
    {"Image9",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar "
     "panel\"&lr=lang_ru&hl=ru&num=100",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar "
     "panel\"&lr=lang_ru&hl=ru&num=100",
     "https://translate.google.com/#auto/ru/solar panel"},
    {"Image10",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar "
     "panel\"&lr=lang_zh-CN&hl=zh-CN&num=100",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar "
     "panel\"&lr=lang_zh-CN&hl=zh-CN&num=100",
     "https://translate.google.com/#auto/zh-CN/solar panel"},
    {"Image6", "https://www.google.co.uk/?gfe_rd=cr&gws_rd=cr#q=solar panel&lr=lang_en-GB&hl=en-GB&num=100",
     "https://www.google.co.uk/?gfe_rd=cr&gws_rd=cr#q=solar panel&lr=lang_en-GB&hl=en-GB&num=100",
     "https://translate.google.com/#auto/en/solar panel"},
};

std::string CountryAddress(const char* picture, bool searchMode, bool left, bool browserInFront) {
    FakeActionHost host;
    host.searchMode = searchMode;
    host.exactPhrase = true;
    host.searchOperator = "intitle:";
    host.siteExtension = "site:.org ";
    return FirstAddress(picture, left, browserInFront, host);
}

// The shell path hands the address to the browser's command line, where a double quote would end the
// argument: there the exact-phrase quotes arrive percent-encoded.
std::string AsOpened(std::string address, bool browserInFront) {
    // The keystroke path pastes the address as written, so its quotes stay.
    if (browserInFront) return address;
    // Replaces every quote: intitle:"solar panel" becomes intitle:%22solar panel%22. Searching
    // again from the replacement start is fine, because "%22" contains no quote.
    for (size_t at = 0; (at = address.find('"', at)) != std::string::npos;) address.replace(at, 1, "%22");
    return address;
}

// In search mode the left button searches and the right translates. In translation mode the right
// searches and the left translates. The translation address never carries the options.
TEST(ServiceAddresses, CountryPicturesByModeAndButtonOnBothPaths) {
    for (const auto& c : kCountryCases) {
        for (bool browser : {false, true}) {
            SCOPED_TRACE(std::string(c.picture) + (browser ? " keystroke path" : " shell path"));
            // Only search addresses go through AsOpened, because the translation addresses in the
            // table contain no quotes.
            EXPECT_EQ(CountryAddress(c.picture, true, true, browser),
                      AsOpened(c.searchInSearchMode, browser));
            EXPECT_EQ(CountryAddress(c.picture, true, false, browser), c.translation);
            EXPECT_EQ(CountryAddress(c.picture, false, false, browser),
                      AsOpened(c.searchInTranslationMode, browser));
            EXPECT_EQ(CountryAddress(c.picture, false, true, browser), c.translation);
        }
    }
}

// The same tables, pressed in the window: each picture brought into view as its button does and pressed
// through the window's mouse input, so that the form's own binding, button selector and option controls
// decide what runs. Left out: the hidden British flag Image6, which no pointer reaches, and Image167, whose
// press records no button (it is a drag picture).
class ServiceAddressesInTheWindow : public ::testing::Test, protected testing::MainWindowFixture {
  protected:
    // The form is laid out and shown before any click, since a press goes through the window's
    // mouse input.
    void SetUp() override {
        StartAndLayOut();
        form->Show();
        desktop.selection = kSelection;
    }
    std::string Pressed(const char* picture, bool left, bool browserInFront) {
        // Shows the group holding the picture, as its group button would, so that the pointer can
        // reach the picture.
        ShowGroup(Ctl(picture).Parent()->Name());
        // The same two titles as FirstAddress, so both suites choose the same paths.
        desktop.title = browserInFront ? "Start - Google Chrome" : "notes.txt - Notepad";
        // Clears the trace, since the window's desktop persists across presses and
        // FirstHandedAddress takes the first match.
        desktop.trace.clear();
        ClickWithMouse(picture, left ? ui::MouseButton::Left : ui::MouseButton::Right);
        return FirstHandedAddress(desktop);
    }
};

// Runs the same table as the direct test, but without Image167, whose press records no button.
TEST_F(ServiceAddressesInTheWindow, EveryPictureOnBothButtonsAndBothPaths) {
    ExpectEveryPictureAddress(
        [this](const char* picture, bool left, bool browser) { return Pressed(picture, left, browser); },
        "Image167");
}

TEST_F(ServiceAddressesInTheWindow, CountryPicturesByModeAndButtonOnBothPaths) {
    // The options of CountryAddress, chosen in the settings column.
    for (const char* option : {"CheckBox4", "RadioButton22", "RadioButton37"}) ClickWithMouse(option);
    for (const auto& c : kCountryCases) {
        // Image6 is the hidden flag, which no pointer reaches.
        if (std::string(c.picture) == "Image6") continue;
        for (bool browser : {false, true}) {
            SCOPED_TRACE(std::string(c.picture) + (browser ? " keystroke path" : " shell path"));
            // Clicked before each pair of presses, since the mode decides which button searches.
            // RadioButton1 pairs with the search-mode rows and RadioButton2 with the
            // translation-mode rows.
            ClickWithMouse("RadioButton1");
            EXPECT_EQ(Pressed(c.picture, true, browser), AsOpened(c.searchInSearchMode, browser));
            EXPECT_EQ(Pressed(c.picture, false, browser), c.translation);
            ClickWithMouse("RadioButton2");
            EXPECT_EQ(Pressed(c.picture, false, browser), AsOpened(c.searchInTranslationMode, browser));
            EXPECT_EQ(Pressed(c.picture, true, browser), c.translation);
        }
    }
}

}  // namespace
}  // namespace selvane
