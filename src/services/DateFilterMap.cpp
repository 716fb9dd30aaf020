/*
 * Translates the stored time range, which holds a Google time parameter, into Bing's, Yandex's or
 * YouTube's own parameter. It looks the value up in a fixed table keyed by the Google value;
 * unmatched values, and the None engine, keep the Google text.
 */
#include "services/DateFilterMap.h"

namespace selvane::services {
namespace {

// One Google time value and the text each other engine uses for it. Several Google values can
// share one engine's text: m1, m2 and m3 all give the same Bing filter.
struct DateRow {
    const char* time;
    const char* bing;
    const char* yandex;
    const char* youtube;
};

// The Google values "&as_qdr=h" and "&as_qdr=y3" have no row: they pass through unchanged.
constexpr DateRow kDateFilterMap[] = {
    {"&as_qdr=d1", "&filters=ex1%3a%22ez1%22", "&lr=10466&within=77", "&sp=EgQIAhAB"},
    {"&as_qdr=w1", "&filters=ex1%3a%22ez2%22", "&lr=10466&within=1", "&sp=EgIIAw%253D%253D"},
    {"&as_qdr=m1", "&filters=ex1%3a%22ez3%22", "&lr=10466&within=2", "&sp=EgIIBA%253D%253D"},
    {"&as_qdr=m2", "&filters=ex1%3a%22ez3%22", "&lr=10466&within=3", "&sp=EgIIBA%253D%253D"},
    {"&as_qdr=m3", "&filters=ex1%3a%22ez3%22", "&lr=10466&within=3", "&sp=EgIIBA%253D%253D"},
    {"&as_qdr=y1", "&filters=ex1%3a%22ez4%22", "&lr=10466&within=5", "&sp=EgIIBQ%253D%253D"},
    {"&as_qdr=y2", "&filters=ex1%3a%22ez4%22", "&lr=10466&within=6", "&sp=EgIIBQ%253D%253D"},
};

// DateEngine::None falls through to the row's own Google value, so DateFilter then returns the
// stored time unchanged.
const char* Column(const DateRow& row, DateEngine engine) {
    switch (engine) {
        case DateEngine::Bing:
            return row.bing;
        case DateEngine::Yandex:
            return row.yandex;
        case DateEngine::YouTube:
            return row.youtube;
        case DateEngine::None:
            break;
    }
    return row.time;
}

}  // namespace

// The first exact match wins. For example, "&as_qdr=w1" with DateEngine::Bing returns
// "&filters=ex1%3a%22ez2%22".
std::string DateFilter(DateEngine engine, const std::string& storedTime) {
    if (storedTime == "all") return "";
    for (const auto& row : kDateFilterMap)
        if (storedTime == row.time) return Column(row, engine);
    return storedTime;
}

}  // namespace selvane::services
