/*
 * Builds the GroupBox27 table of eight mixed dictionary, archive and domain search rows, all
 * two-button Query rows with the US language tail, returned by MixSearchRows().
 */
#include "services/GoogleQuery.h"
#include "services/groups/Groups.h"

namespace selvane::services {
namespace {

using namespace rows;
constexpr char kGroup[] = "GroupBox27";

// The Expired domains row adds "&searchinit=1" after the selection; the Instant domains row puts
// the selection after "#", in the address fragment.
constexpr ServiceEntry kRows[] = {
    Query("Image182", kGroup, "Wiktionary", "wiktionary", "/w/index.php?search=", "", kTailUs),
    Query("Image183", kGroup, "Lexicon", "lexico", "/search?filter=dictionary&query=", "", kTailUs),
    Query("Image184", kGroup, "Lsi Keywords", "lsikeywords", "/results?search-term=", "", kTailUs),
    Query("Image185", kGroup, "WebArchive", "webarchive", "/web/*/", "", kTailUs),
    Query("Image186", kGroup, "Whois", "whois", "/whois/", "", kTailUs),
    Query("Image187", kGroup, "Instant Domains or Keywords Search", "instantdomainsearch", "/#search=", "",
          kTailUs),
    Query("Image188", kGroup, "Expires Domains or Keywords Search", "expireddomains",
          "/domain-name-search/?q=", "&searchinit=1", kTailUs),
    Query("Image189", kGroup, "Elsevier", "elsevier", "/search-results?query=", "", kTailUs),
};

}  // namespace

EntryTable MixSearchRows() {
    return TableOf(kRows);
}

}  // namespace selvane::services
