/*
 * Builds the GroupBox23 table of eight meta search engine rows, each a two-button Query row with
 * the US language tail, returned by MetaSearchRows().
 */
#include "services/GoogleQuery.h"
#include "services/groups/Groups.h"

namespace selvane::services {
namespace {

using namespace rows;
constexpr char kGroup[] = "GroupBox23";

// Only the Etools row has a suffix: its fixed parameters follow the selection, so "cat" gives
// "/searchSubmit.do?query=cat&country=web&language=all". Two engines share the path "/serp?q=".
constexpr ServiceEntry kRows[] = {
    Query("Image150", kGroup, "[Meta Crawler] Search Engine", "metacrawler", "/serp?q=", "", kTailUs),
    Query("Image151", kGroup, "[EntireWeb] Search Engine", "entireweb", "/web?q=", "", kTailUs),
    Query("Image152", kGroup, "[Yippy] Search Engine", "yippy", "/search?query=", "", kTailUs),
    Query("Image153", kGroup, "[Search Crypt] Search Engine", "searchencrypt", "/search?eq=", "", kTailUs),
    Query("Image154", kGroup, "[Etools] Search Engine", "etools",
          "/searchSubmit.do?query=", "&country=web&language=all", kTailUs),
    Query("Image155", kGroup, "[Metager] Search Engine", "metager", "/meta/meta.ger3?eingabe=", "", kTailUs),
    Query("Image158", kGroup, "[Gibiru] Search Engine", "gibiru", "/results.html?q=", "", kTailUs),
    Query("Image159", kGroup, "[WebCrawler] Search Engine", "webcrawler", "/serp?q=", "", kTailUs),
};

}  // namespace

EntryTable MetaSearchRows() {
    return TableOf(kRows);
}

}  // namespace selvane::services
