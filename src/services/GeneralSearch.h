#pragma once
// The Google web search of the right button: the selection shaped by the search options, a picture's
// language part, the result count and the time range.
#include <optional>
#include <string>

#include "handoff/ActionHost.h"
#include "handoff/Desktop.h"

namespace selvane::services {

// The options of the settings column that shape the query, as read from the controls.
struct QueryOptions {
    bool exactPhrase = false;
    std::string searchOperator;  // "intitle:" ..., "" for none
    std::string siteExtension;   // "site:.org " ..., "" for none
};

// The stored time range as it goes into the address: "all" contributes nothing.
std::string TimeFilterText(const std::string& storedTime);

// GoogleQueryBase on the search host, the filter, the operator, the (quoted) selection, the language
// tail, the result count and the time filter. Only the selection is escaped (handoff::EscapeSelection);
// the options' text stays as it is. Without options the filter, the operator and the quotes are left out.
std::string ComposeGeneralSearch(const std::string& searchHostAddress, const std::string& selection,
                                 const std::optional<QueryOptions>& options, const std::string& languageTail,
                                 int resultCount, const std::string& timeFilter);

// The whole search on either path: title check, the two store reads, the copy and the hand-off.
// searchHostKey names the search host in the hosts table ("google", "google.de", "google.uk").
void GeneralSearch(handoff::Desktop& desktop, handoff::ActionHost& host, const std::string& searchHostKey,
                   const std::string& languageTail, bool optionsApply);

}  // namespace selvane::services
