/*
 * Builds the GroupBox22 table of four video search rows: a dated one-click YouTube row, a
 * one-click Vimeo row, and two two-button Query rows for Bing and Yandex video.
 */
#include "services/GoogleQuery.h"
#include "services/groups/Groups.h"

namespace selvane::services {
namespace {

using namespace rows;
constexpr char kGroup[] = "GroupBox22";

// The one-click builders set no language tail (nullptr), unlike the Query rows; the Yandex video
// row adds "&where=all" after the selection.
constexpr ServiceEntry kRows[] = {
    OneClickDated("Image20", kGroup,
                  "1x Click - Do a [Youtube] SEARCH from ANY SELECTED TEXT." SELVANE_HINT_CLICK_TAIL,
                  "youtube", "/results?search_query=", DateEngine::YouTube),
    OneClickQuery("Image21", kGroup,
                  "1x Click - DO a [Vimeo] SEARCH from ANY SELECTED TEXT." SELVANE_HINT_CLICK_TAIL, "vimeo",
                  "/search?q="),
    Query("Image156", kGroup,
          "1x Click - DO a [Bing Video] SEARCH from ANY SELECTED TEXT." SELVANE_HINT_CLICK_TAIL, "bing",
          "/videos/search?q=", "", kTailUs),
    Query("Image157", kGroup,
          "1x Click - DO a [Yandex Video] SEARCH from ANY SELECTED TEXT." SELVANE_HINT_CLICK_TAIL,
          "yandex.video", "/video/search?text=", "&where=all", kTailUs),
};

}  // namespace

EntryTable VideoSearchRows() {
    return TableOf(kRows);
}

}  // namespace selvane::services
