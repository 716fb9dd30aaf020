#pragma once
// The parts of a Google query address that more than one group shares.

// Path and query of GoogleQueryBase after the Google search host, up to the text. A macro so that the
// site-search templates can be written as one string literal.
#define SELVANE_GOOGLE_QUERY_PATH "/?gfe_rd=cr&gws_rd=cr#q="

// A Google site search on the domain configured under domainKey: "site:", the domain, one blank.
#define SELVANE_GOOGLE_SITE_SEARCH(domainKey) SELVANE_GOOGLE_QUERY_PATH "site:{" domainKey "} "

namespace selvane::services {

constexpr char kGoogleQueryPath[] = SELVANE_GOOGLE_QUERY_PATH;

// The fixed tail of the site searches' left button: US English, always 100 results.
constexpr char kSiteSearchTail[] = "&lr=lang_us&hl=us&num=100";

// The language parts of the general search, one per language.
constexpr char kTailUs[] = "&lr=lang_us&hl=us&num=";
constexpr char kTailNl[] = "&lr=lang_nl&hl=nl&num=";
constexpr char kTailDe[] = "&lr=lang_de&hl=de&num=";
constexpr char kTailFr[] = "&lr=lang_fr&hl=fr&num=";
constexpr char kTailGb[] = "&lr=lang_en-GB&hl=en-GB&num=";
constexpr char kTailIt[] = "&lr=lang_it&hl=it&num=";
constexpr char kTailEs[] = "&lr=lang_es&hl=es&num=";
constexpr char kTailRu[] = "&lr=lang_ru&hl=ru&num=";
constexpr char kTailZhCn[] = "&lr=lang_zh-CN&hl=zh-CN&num=";

}  // namespace selvane::services
