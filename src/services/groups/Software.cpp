/*
 * Builds the GroupBox26 table of eight software download search rows. Every row is a two-button
 * Google site search whose path comes from SELVANE_GOOGLE_SITE_SEARCH with the site's domain name
 * and whose suffix is kSiteSearchTail, so rows differ only in picture, hint and domain.
 */
#include "services/GoogleQuery.h"
#include "services/groups/Groups.h"

namespace selvane::services {
namespace {

using namespace rows;
constexpr char kGroup[] = "GroupBox26";

// Hints here are plain captions, without the click tail of the search-engine groups; the caption
// "Download" belongs to the cnet row.
constexpr ServiceEntry kRows[] = {
    Query("Image173", kGroup, "Download", "google", SELVANE_GOOGLE_SITE_SEARCH("domain.cnet"),
          kSiteSearchTail, kTailUs),
    Query("Image174", kGroup, "Softpedia", "google", SELVANE_GOOGLE_SITE_SEARCH("domain.softpedia"),
          kSiteSearchTail, kTailUs),
    Query("Image175", kGroup, "Softonic", "google", SELVANE_GOOGLE_SITE_SEARCH("domain.softonic"),
          kSiteSearchTail, kTailUs),
    Query("Image176", kGroup, "Software Informer", "google", SELVANE_GOOGLE_SITE_SEARCH("domain.informer"),
          kSiteSearchTail, kTailUs),
    Query("Image177", kGroup, "SourceForge", "google", SELVANE_GOOGLE_SITE_SEARCH("domain.sourceforge"),
          kSiteSearchTail, kTailUs),
    Query("Image178", kGroup, "Tucows", "google", SELVANE_GOOGLE_SITE_SEARCH("domain.tucows"),
          kSiteSearchTail, kTailUs),
    Query("Image179", kGroup, "MajorGeeks", "google", SELVANE_GOOGLE_SITE_SEARCH("domain.majorgeeks"),
          kSiteSearchTail, kTailUs),
    Query("Image180", kGroup, "FreewareFiles", "google", SELVANE_GOOGLE_SITE_SEARCH("domain.freewarefiles"),
          kSiteSearchTail, kTailUs),
};

}  // namespace

// TableOf takes the count from the array, so rows can be added without changing it.
EntryTable SoftwareRows() {
    return TableOf(kRows);
}

}  // namespace selvane::services
