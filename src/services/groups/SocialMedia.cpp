/*
 * Builds the GroupBox25 table of four social search rows, all two-button Query rows: three run a
 * Google site search whose path comes from SELVANE_GOOGLE_SITE_SEARCH with kSiteSearchTail as
 * suffix, and the fourth queries its own host.
 */
#include "services/GoogleQuery.h"
#include "services/groups/Groups.h"

namespace selvane::services {
namespace {

using namespace rows;
constexpr char kGroup[] = "GroupBox25";

constexpr ServiceEntry kRows[] = {
    Query("Image169", kGroup,
          "1x Click - DO a [FaceBook] SEARCH from ANY SELECTED TEXT." SELVANE_HINT_CLICK_TAIL, "google",
          SELVANE_GOOGLE_SITE_SEARCH("domain.facebook"), kSiteSearchTail, kTailUs),
    Query("Image170", kGroup,
          "1x Click - DO a [Twitter] SEARCH from ANY SELECTED TEXT." SELVANE_HINT_CLICK_TAIL, "google",
          SELVANE_GOOGLE_SITE_SEARCH("domain.twitter"), kSiteSearchTail, kTailUs),
    Query("Image171", kGroup,
          "1x Click - DO a [Reddit] SEARCH from ANY SELECTED TEXT." SELVANE_HINT_CLICK_TAIL, "google",
          SELVANE_GOOGLE_SITE_SEARCH("domain.reddit"), kSiteSearchTail, kTailUs),
    Query("Image172", kGroup,
          "1x Click - DO a [Social] SEARCH from ANY SELECTED TEXT." SELVANE_HINT_CLICK_TAIL, "socialsearcher",
          "/social-buzz/?q5=", "", kTailUs),
};

}  // namespace

// Returns a view of the static array above; its count follows the number of rows.
EntryTable SocialMediaRows() {
    return TableOf(kRows);
}

}  // namespace selvane::services
