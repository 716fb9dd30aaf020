#pragma once
// Hint texts that many controls share, written out word for word: the tail of the search pictures' hints,
// the country flags' hint and the hints of the drag controls.
#include <string>

namespace selvane::testing {

// The lines after the first (and second) line of the search, video, encyclopedia and social pictures.
inline const std::string kClickTail =
    "\r\n2x Click - Do a Search + Hide into Mouse Pointer.\r\n"
    "\r\n"
    "<Middle Mouse 1xClick> or Keyboard <Ctrl+c> - Show/Hide into Mouse Pointer.\r\n"
    "You can Use <Middle Mouse Click> or <Ctrl+c> From EverWhere!\r\n"
    "Note! You Will Need to disable AutoScroll in Browsers!";

// A country flag: `search` in the search lines, `translate` in the translation lines; `end` closes the
// last line.
inline std::string CountryHint(const std::string& search, const std::string& translate,
                               const std::string& end) {
    const std::string showHide =
        "<Middle Mouse 1xClick> or Keyboard <Ctrl+c> - Show/Hide into Mouse Pointer.\r\n"
        "You can Use <Middle Mouse Click> or <Ctrl+c> From EverWhere!\r\n"
        "Note! You Will Need to disable AutoScroll in Browsers!\r\n";
    return "<left Mouse 1xClick> - Do an [" + search + "] SEARCH from ANY SELECTED TEXT.\r\n" +
           "<left Mouse 2xClick> - Do a Search + Hide into Mouse Pointer.\r\n" + showHide +
           "<Right Mouse 1xClick> -  Do an [" + translate + "] TRANSLATION from ANY SELECTED TEXT.\r\n" +
           "\r\n"
           "or\r\n"
           "\r\n"
           "<left Mouse 1xClick> - Do an [" +
           translate + "] TRANSLATION from ANY SELECTED TEXT.\r\n" +
           "<left Mouse 2xClick> - Do a TRANSLATION + Hide into Mouse Pointer.\r\n" + showHide +
           "<Right Mouse 1xClick> - Do an [" + search + "] SEARCH from ANY SELECTED TEXT" + end;
}

// The drag pictures and labels but Image1.
inline const std::string kDragHint =
    "1x Click Hold - Move Window (With Mouse or Touch Device.)\r\n"
    "2x Click - Hide to Icon Size. \r\n"
    "<Esc> - Close Window. \r\n"
    "\r\n"
    "<Middle Mouse Click> or Keyboard <Ctrl+c> - Show/Hide Window Into Mouse Pointer.\r\n"
    "You can Use <Middle Mouse Click> or <Ctrl+c> From EverWhere!\r\n"
    "Note! You Will Need to disable AutoScroll in Browsers!";

inline const std::string kImage1Hint =
    "1x Click Hold - Move Window (With Mouse or Touch Device.)\r\n"
    "2x Click - Hide to Icon Size. \r\n"
    "<Esc> - Close Window \r\n"
    "<Middle Mouse 1xClick> or Keyboard <Ctrl+c> - Show/Hide into Mouse Pointer.\r\n"
    "You can Use <Middle Mouse Click> or <Ctrl+c> From EverWhere!\r\n"
    "Note! You Will Need to disable AutoScroll in Browsers!";

}  // namespace selvane::testing
