#pragma once
// The country pictures of the "Google Search" row: each searches Google in its language and translates
// into it with Google Translate; the mode option decides which mouse button does which.
#include <cstddef>
#include <string>

namespace selvane::services {

struct CountryEntry {
    const char* picture;        // "Image3"
    const char* label;          // "G-nl"; nullptr for the hidden British picture
    const char* searchHost;     // host key of its Google search host
    const char* languageTail;   // of its search
    const char* translatePath;  // "/#auto/nl/" on the Google Translate host
    bool optionsInSearchMode;   // whether the query options shape its search in search mode
    bool optionsInTranslationMode;
    const char* searchCode;     // the code in the hint's search lines
    const char* translateCode;  // the code in the hint's translation lines
    const char* lastLineEnd;    // the end of the hint's last line
};

constexpr std::size_t kCountryEntryCount = 9;
extern const CountryEntry kCountryEntries[kCountryEntryCount];

const CountryEntry* FindCountryEntry(const std::string& picture);

// The fifteen-line hint, lines separated by "\r\n".
std::string CountryHint(const CountryEntry& entry);

}  // namespace selvane::services
