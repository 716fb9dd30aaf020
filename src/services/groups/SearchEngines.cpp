/*
 * Builds the GroupBox21 table of eight general search engine rows in four kinds: two-button Query
 * rows for Duck and for Baidu through Google's page translation, one-click appended queries for
 * Yahoo and Swisscows, one-click dated queries for Bing and Yandex that each name a DateEngine,
 * and one-click home-page rows for Dogpile and StartPage.
 */
#include "services/GoogleQuery.h"
#include "services/groups/Groups.h"

namespace selvane::services {
namespace {

using namespace rows;
constexpr char kGroup[] = "GroupBox21";

// Each hint is one literal joined at compile time with SELVANE_HINT_CLICK_TAIL; the Yandex hint
// gets one extra blank after the tail, and two hints put an indented second line before it. The
// last argument of OneClickHome is its tabStep flag, set for Dogpile only.
constexpr ServiceEntry kRows[] = {
    Query("Image149", kGroup, "1x Click - Do a [Duck] SEARCH from ANY SELECTED TEXT." SELVANE_HINT_CLICK_TAIL,
          "duckduckgo", "/?q=", "", kTailUs),
    OneClickDated("Image14", kGroup,
                  "1x Click - Do a [Bing] SEARCH from ANY SELECTED TEXT." SELVANE_HINT_CLICK_TAIL, "bing",
                  "/search?q=", DateEngine::Bing),
    OneClickQuery("Image15", kGroup,
                  "1x Click - Do a [Yahoo] SEARCH from ANY SELECTED TEXT." SELVANE_HINT_CLICK_TAIL, "yahoo",
                  "/search;?p="),
    OneClickHome("Image16", kGroup,
                 "1x Click - Do a [Dogpile] SEARCH from ANY SELECTED TEXT.\r\n"
                 "                                 (Google+Bing+Yahoo Search)" SELVANE_HINT_CLICK_TAIL,
                 "dogpile", "/", true),
    OneClickQuery("Image17", kGroup,
                  "1x Click - Do a [Swiss] SEARCH From ANY SELECTED TEXT.\r\n"
                  "                              (Search With Word Suggestions)" SELVANE_HINT_CLICK_TAIL,
                  "swisscows", "/?query="),
    OneClickDated("Image18", kGroup,
                  "1x Click - Do a [Yandex] SEARCH from ANY SELECTED TEXT." SELVANE_HINT_CLICK_TAIL " ",
                  "yandex", "/search/?&text=", DateEngine::Yandex),
    OneClickHome("Image19", kGroup,
                 "1x Click - Do a [StartPage] SEARCH from ANY SELECTED TEXT.\r\n"
                 "                                (Search Without History Influence)" SELVANE_HINT_CLICK_TAIL,
                 "startpage", "/", false),
    // Baidu's results through Google's page translation; the Baidu address is not encoded inside it, so
    // the selection's escapes are escaped once more there.
    Query("Image148", kGroup,
          "1x Click - Do a [Baidu] SEARCH from ANY SELECTED TEXT." SELVANE_HINT_CLICK_TAIL,
          "translate.google", "/translate?hl=en&sl=zh-CN&u={baidu}/s?wd=", "", kTailUs),
};

}  // namespace

EntryTable SearchEngineRows() {
    return TableOf(kRows);
}

}  // namespace selvane::services
