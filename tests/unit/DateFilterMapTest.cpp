/*
 * Checks that DateFilter turns a stored Google-style time filter into the matching query fragment
 * for Bing, Yandex and YouTube. Each table row gives one stored text and the three expected
 * fragments. The single test runs every row through all three engines.
 */
#include <gtest/gtest.h>

#include "services/DateFilterMap.h"

namespace selvane {
namespace {

using services::DateEngine;
using services::DateFilter;

// One stored time text and the fragment expected for each engine.
struct DateCase {
    const char* time;
    const char* bing;
    const char* yandex;
    const char* youtube;
};

// "all" maps to nothing for every engine, while the one-hour and three-year texts pass through as
// they are. Matching is exact and case-sensitive, so "All" passes through unchanged. Example:
// "&as_qdr=m2" becomes Yandex "within=3" but keeps the same Bing and YouTube fragments as m1.
const DateCase kDateCases[] = {
    {"all", "", "", ""},
    {"&as_qdr=h", "&as_qdr=h", "&as_qdr=h", "&as_qdr=h"},
    {"&as_qdr=d1", "&filters=ex1%3a%22ez1%22", "&lr=10466&within=77", "&sp=EgQIAhAB"},
    {"&as_qdr=w1", "&filters=ex1%3a%22ez2%22", "&lr=10466&within=1", "&sp=EgIIAw%253D%253D"},
    {"&as_qdr=m1", "&filters=ex1%3a%22ez3%22", "&lr=10466&within=2", "&sp=EgIIBA%253D%253D"},
    {"&as_qdr=m2", "&filters=ex1%3a%22ez3%22", "&lr=10466&within=3", "&sp=EgIIBA%253D%253D"},
    {"&as_qdr=m3", "&filters=ex1%3a%22ez3%22", "&lr=10466&within=3", "&sp=EgIIBA%253D%253D"},
    {"&as_qdr=y1", "&filters=ex1%3a%22ez4%22", "&lr=10466&within=5", "&sp=EgIIBQ%253D%253D"},
    {"&as_qdr=y2", "&filters=ex1%3a%22ez4%22", "&lr=10466&within=6", "&sp=EgIIBQ%253D%253D"},
    {"&as_qdr=y3", "&as_qdr=y3", "&as_qdr=y3", "&as_qdr=y3"},
    // A failed read, a missing value and other texts without a row pass through unchanged.
    {"99999", "99999", "99999", "99999"},
    {"", "", "", ""},
    {"All", "All", "All", "All"},
};

// SCOPED_TRACE labels each failure with the stored text being checked.
TEST(DateFilterMap, EveryEngineColumn) {
    for (const auto& c : kDateCases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(DateFilter(DateEngine::Bing, c.time), c.bing);
        EXPECT_EQ(DateFilter(DateEngine::Yandex, c.time), c.yandex);
        EXPECT_EQ(DateFilter(DateEngine::YouTube, c.time), c.youtube);
    }
}

}  // namespace
}  // namespace selvane
