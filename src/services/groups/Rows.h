#pragma once
// Builders of ServiceEntry rows for the group tables, one per kind, so that a row states only what
// differs; and the table type every group exposes.
#include <cstddef>

#include "services/ServiceEntry.h"

// The lines after the first (and optional second) line of the search pictures' hints.
#define SELVANE_HINT_CLICK_TAIL                                                       \
    "\r\n2x Click - Do a Search + Hide into Mouse Pointer.\r\n"                       \
    "\r\n"                                                                            \
    "<Middle Mouse 1xClick> or Keyboard <Ctrl+c> - Show/Hide into Mouse Pointer.\r\n" \
    "You can Use <Middle Mouse Click> or <Ctrl+c> From EverWhere!\r\n"                \
    "Note! You Will Need to disable AutoScroll in Browsers!"

namespace selvane::services {

struct EntryTable {
    const ServiceEntry* first;
    std::size_t count;
    const ServiceEntry* begin() const { return first; }
    const ServiceEntry* end() const { return first + count; }
};

template <std::size_t N>
constexpr EntryTable TableOf(const ServiceEntry (&rows)[N]) {
    return {rows, N};
}

namespace rows {

// Two-button row: the left button appends the selection (and suffix), the right one searches Google.
constexpr ServiceEntry Query(const char* picture, const char* group, const char* hint, const char* host,
                             const char* path, const char* suffix, const char* languageTail) {
    return {
        picture,          group,       hint, host, path, suffix, HandOffKind::AppendQuery, false, {}, false,
        DateEngine::None, languageTail};
}

constexpr ServiceEntry OpenPaste(const char* picture, const char* group, const char* hint, const char* host,
                                 const char* path, PasteWaits waits, const char* languageTail) {
    return {
        picture,          group,       hint, host, path, "", HandOffKind::OpenThenPaste, false, waits, false,
        DateEngine::None, languageTail};
}

constexpr ServiceEntry OneClickQuery(const char* picture, const char* group, const char* hint,
                                     const char* host, const char* path) {
    return {picture,          group,  hint, host, path, "", HandOffKind::AppendQuery, true, {}, false,
            DateEngine::None, nullptr};
}

constexpr ServiceEntry OneClickDated(const char* picture, const char* group, const char* hint,
                                     const char* host, const char* path, DateEngine engine) {
    return {picture, group, hint,  host,   path,   "", HandOffKind::DateMappedQuery,
            true,    {},    false, engine, nullptr};
}

constexpr ServiceEntry OneClickHome(const char* picture, const char* group, const char* hint,
                                    const char* host, const char* path, bool tabStep) {
    return {picture,          group,  hint, host, path, "", HandOffKind::OpenHomeThenPaste, true, {}, tabStep,
            DateEngine::None, nullptr};
}

}  // namespace rows
}  // namespace selvane::services
