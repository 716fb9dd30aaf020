#pragma once
// One service picture's definition: constant data, one table per group (services/groups/). The click
// actions (ClickActions.h) are generic over these rows; no picture has logic of its own.
#include <string>

namespace selvane::services {

enum class HandOffKind {
    AppendQuery,        // base + template + selection + suffix
    DateMappedQuery,    // base + template + selection + the engine's own date filter
    OpenThenPaste,      // open base + template, wait, paste the selection, Enter
    OpenHomeThenPaste,  // open the home page, wait, optionally tab forward, paste, Enter
};

enum class DateEngine { None, Bing, Yandex, YouTube };

// The three waits of an OpenThenPaste row's paste step, in milliseconds.
struct PasteWaits {
    int shellLoad = 0;
    int shellClipboard = 0;
    int keystrokeLoad = 0;
};

struct ServiceEntry {
    const char* picture;  // "Image150"
    const char* group;    // "GroupBox23"
    const char* hint;     // nullptr: the picture has no hint
    const char* host;     // key into the hosts table (Hosts.h)
    const char* path;     // path and query after the host, up to the place of the text; may hold
                          // "{key}" for another host of the table (the Baidu page inside Translate)
    const char* suffix;   // after the selection; "" for most rows
    HandOffKind kind;
    bool oneClick;             // runs its own hand-off for either button
    PasteWaits waits;          // OpenThenPaste only
    bool tabStep;              // OpenHomeThenPaste only: "{tab 4}" before the paste
    DateEngine dateEngine;     // DateMappedQuery only
    const char* languageTail;  // the right button's general search; nullptr on one-click rows
};

}  // namespace selvane::services
