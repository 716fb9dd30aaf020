/*
 * Holds the nine rows of the country Google pictures and two helpers over them. FindCountryEntry
 * maps a picture name to its row by a linear scan, and CountryHint builds that row's fifteen-line
 * hover hint from its search and translation codes. The last row, Image6, has a null second field
 * and its first flag false, unlike the eight rows before it.
 */
#include "services/CountryEntry.h"
#include "services/GoogleQuery.h"

namespace selvane::services {

// GroupBox20 "Google Search", left to right, then the hidden British picture.
const CountryEntry kCountryEntries[kCountryEntryCount] = {
    {"Image2", "G-us", "google", kTailUs, "/#auto/en/", true, false, "US", "US", "."},
    {"Image3", "G-nl", "google", kTailNl, "/#auto/nl/", true, true, "NL", "NL", ".."},
    {"Image4", "G-de", "google.de", kTailDe, "/#auto/de/", true, true, "DE", "DE", "."},
    {"Image5", "G-fr", "google", kTailFr, "/#auto/fr/", true, true, "FR", "FR", "."},
    {"Image7", "G-it", "google", kTailIt, "/#auto/it/", true, true, "IT", "IT", "."},
    {"Image8", "G-es", "google", kTailEs, "/#auto/es/", true, true, "ES", "ES", "."},
    {"Image9", "G-ru", "google", kTailRu, "/#auto/ru/", true, true, "RU", "RU", "."},
    {"Image10", "G-cn", "google", kTailZhCn, "/#auto/zh-CN/", true, true, "CN", "CN", "."},
    {"Image6", nullptr, "google.uk", kTailGb, "/#auto/en/", false, false, "GB", "EN", "."},
};

// Compares the argument with each row's picture name in table order and returns the first match; a
// name not in the table, an empty one included, gives nullptr, which the caller must check.
const CountryEntry* FindCountryEntry(const std::string& picture) {
    for (const auto& entry : kCountryEntries)
        if (picture == entry.picture) return &entry;
    return nullptr;
}

// The hint is two blocks of six lines joined by an empty line, "or" and another empty line; the
// first block offers the search code on the left clicks, the second the translation code.
std::string CountryHint(const CountryEntry& entry) {
    const std::string search = entry.searchCode;
    const std::string translate = entry.translateCode;
    const std::string lines[] = {
        "<left Mouse 1xClick> - Do an [" + search + "] SEARCH from ANY SELECTED TEXT.",
        "<left Mouse 2xClick> - Do a Search + Hide into Mouse Pointer.",
        "<Middle Mouse 1xClick> or Keyboard <Ctrl+c> - Show/Hide into Mouse Pointer.",
        "You can Use <Middle Mouse Click> or <Ctrl+c> From EverWhere!",
        "Note! You Will Need to disable AutoScroll in Browsers!",
        "<Right Mouse 1xClick> -  Do an [" + translate + "] TRANSLATION from ANY SELECTED TEXT.",
        "",
        "or",
        "",
        "<left Mouse 1xClick> - Do an [" + translate + "] TRANSLATION from ANY SELECTED TEXT.",
        "<left Mouse 2xClick> - Do a TRANSLATION + Hide into Mouse Pointer.",
        "<Middle Mouse 1xClick> or Keyboard <Ctrl+c> - Show/Hide into Mouse Pointer.",
        "You can Use <Middle Mouse Click> or <Ctrl+c> From EverWhere!",
        "Note! You Will Need to disable AutoScroll in Browsers!",
        "<Right Mouse 1xClick> - Do an [" + search + "] SEARCH from ANY SELECTED TEXT" + entry.lastLineEnd,
    };
    std::string hint;
    for (const auto& line : lines) {
        // Comparing the element's address with the array's first element puts "\r\n" before every
        // line but the first, so the hint neither starts nor ends with a break; lines "a", "", "b"
        // give "a\r\n\r\nb".
        if (&line != lines) hint += "\r\n";
        hint += line;
    }
    return hint;
}

}  // namespace selvane::services
