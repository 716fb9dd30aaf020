#pragma once
// The option tables that the option handlers and the start-up restore share.
#include <cstddef>

namespace selvane {

// "Search by Date": each button's handler stores its text in "Time"; start-up checks the button whose
// text equals the stored one.
struct DateOption {
    const char* button;
    const char* handler;
    const char* time;
};
constexpr std::size_t kDateOptionCount = 10;
extern const DateOption kDateOptions[kDateOptionCount];

}  // namespace selvane
