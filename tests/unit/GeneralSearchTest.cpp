/*
 * Checks ComposeGeneralSearch, which builds a Google address from host, selection, optional query
 * options, language tail, result count and time filter. GeneralSearch is then checked end to end:
 * it reads its settings from a fake action host and opens the result through a fake desktop that
 * records each opened address and the total pause time. The table pins the order of parts and
 * shows that only the selection is percent-escaped.
 */
#include <gtest/gtest.h>

#include "fakes/FakeActionHost.h"
#include "fakes/FakeDesktop.h"
#include "services/GeneralSearch.h"

namespace selvane {
namespace {

using services::ComposeGeneralSearch;
using services::QueryOptions;

constexpr char kHost[] = "https://www.google.com";
constexpr char kNl[] = "&lr=lang_nl&hl=nl&num=";

// A std::nullopt for options stands for a caller that does not use options. The stored time text
// goes through TimeFilterText before composition.
struct CompositionCase {
    const char* name;
    const char* selection;
    std::optional<QueryOptions> options;
    int count;
    const char* time;  // as stored
    const char* expected;
};

// The site extension comes before the operator, and the exact phrase puts quotes around the
// selection only. The time text is appended directly after the count, so "All" yields
// "num=100All". In the selection, & # + and " become %26 %23 %2B %22, while spaces and ü are left
// as they are.
const CompositionCase kCompositionCases[] = {
    {"design state", "solar panel", QueryOptions{}, 100, "all",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=solar panel&lr=lang_nl&hl=nl&num=100"},
    {"exact phrase, intitle, .org, 50, one week", "solar panel", QueryOptions{true, "intitle:", "site:.org "},
     50, "&as_qdr=w1",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"solar panel\"&lr=lang_nl&hl=nl&num=50"
     "&as_qdr=w1"},
    {"extension .com with operator site:", "solar panel", QueryOptions{false, "site:", "site:.com "}, 100,
     "all",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.com site:solar panel&lr=lang_nl&hl=nl&num=100"},
    {"empty clipboard with quotes", "", QueryOptions{true, "", ""}, 100, "all",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=\"\"&lr=lang_nl&hl=nl&num=100"},
    {"one hour appended as stored", "solar panel", QueryOptions{}, 100, "&as_qdr=h",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=solar panel&lr=lang_nl&hl=nl&num=100&as_qdr=h"},
    {"\"All\" is not \"all\"", "solar panel", QueryOptions{}, 100, "All",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=solar panel&lr=lang_nl&hl=nl&num=100All"},
    {"a missing Time value adds nothing", "solar panel", QueryOptions{}, 100, "",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=solar panel&lr=lang_nl&hl=nl&num=100"},
    {"options that do not apply are left out", "solar panel", std::nullopt, 100, "&as_qdr=y1",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=solar panel&lr=lang_nl&hl=nl&num=100&as_qdr=y1"},
    {"only the selection is escaped", "a&b #c+d ü\"", QueryOptions{true, "intitle:", "site:.org "}, 10,
     "&x=\"1\"",
     "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=site:.org intitle:\"a%26b %23c%2Bd "
     "ü%22\"&lr=lang_nl&hl=nl&num=10"
     "&x=\"1\""},
};

TEST(GeneralSearch, ComposesTheAddress) {
    for (const auto& c : kCompositionCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComposeGeneralSearch(kHost, c.selection, c.options, kNl, c.count,
                                       services::TimeFilterText(c.time)),
                  c.expected);
    }
}

// Failed store reads give 99999 for both values; the search still runs.
TEST(GeneralSearch, FailedReadsPutTheFailedValueInTheAddress) {
    testing::FakeDesktop desktop;
    testing::FakeActionHost host;
    // The count 99999 after "num=", followed by the time text "99999", gives the ten nines in the
    // expected address.
    host.searchResults = 99999;
    host.time = "99999";
    // The expected address has no quotes, operator or site extension, so the fake host's defaults
    // select none of them.
    services::GeneralSearch(desktop, host, "google", kNl, true);
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0],
              "https://www.google.com/?gfe_rd=cr&gws_rd=cr#q=solar panel&lr=lang_nl&hl=nl&num=9999999999");
}

// A caller without options builds base + selection + tail even with every option chosen.
TEST(GeneralSearch, WithoutOptionsIgnoresQuotesOperatorAndFilter) {
    testing::FakeDesktop desktop;
    testing::FakeActionHost host;
    host.exactPhrase = true;
    host.searchOperator = "inurl:";
    host.siteExtension = "site:.edu ";
    services::GeneralSearch(desktop, host, "google.uk", "&lr=lang_en-GB&hl=en-GB&num=", false);
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0],
              "https://www.google.co.uk/?gfe_rd=cr&gws_rd=cr#q=solar panel&lr=lang_en-GB&hl=en-GB&num=100");
    // The fake desktop's clock sums every pause, so 550 fixes the total waiting this search does.
    EXPECT_EQ(desktop.clock, 550);
}

}  // namespace
}  // namespace selvane
