#include "services/GeneralSearch.h"

#include "handoff/HandOff.h"
#include "handoff/Recognition.h"
#include "services/GoogleQuery.h"
#include "services/Hosts.h"

namespace selvane::services {

std::string TimeFilterText(const std::string& storedTime) {
    return storedTime == "all" ? "" : storedTime;
}

std::string ComposeGeneralSearch(const std::string& searchHostAddress, const std::string& selection,
                                 const std::optional<QueryOptions>& options, const std::string& languageTail,
                                 int resultCount, const std::string& timeFilter) {
    std::string base = searchHostAddress + kGoogleQueryPath;
    // The quotes and the operator are the options' own text, not the selection's: they stay as they are.
    std::string query = handoff::EscapeSelection(selection);
    if (options) {
        // Quotes first, so that an operator stands outside them.
        if (options->exactPhrase) query = "\"" + query + "\"";
        base += options->siteExtension;
        query = options->searchOperator + query;
    }
    return base + query + languageTail + std::to_string(resultCount) + timeFilter;
}

void GeneralSearch(handoff::Desktop& desktop, handoff::ActionHost& host, const std::string& searchHostKey,
                   const std::string& languageTail, bool optionsApply) {
    handoff::TitleCheck(desktop, host);
    desktop.Pause(150);
    // The store is read before the copy, at every search.
    const int resultCount = host.ReadSearchResults();
    const std::string timeFilter = TimeFilterText(host.ReadTime());
    const handoff::HandOffPath path = handoff::ChoosePath();

    // The options are read from the controls once the clipboard has been read.
    auto addressAround = [&] {
        std::optional<QueryOptions> options;
        if (optionsApply)
            options =
                QueryOptions{host.ExactPhraseChecked(), host.SearchOperator(), host.SiteExtensionFilter()};
        return [&, options](const std::string& selection) {
            return ComposeGeneralSearch(HostAddress(searchHostKey), selection, options, languageTail,
                                        resultCount, timeFilter);
        };
    };

    if (path == handoff::HandOffPath::Shell) {
        const auto captured = handoff::CaptureSelection(desktop, host, path, 250);
        if (!captured) return;
        const std::string& selection = *captured;
        const auto around = addressAround();
        desktop.Pause(150);
        handoff::ShellPath(desktop, around, selection);
    } else {
        const auto captured = handoff::CaptureSelection(desktop, host, path, 150, 200);
        if (!captured) return;
        const std::string& selection = *captured;
        const std::string address = addressAround()(selection);
        desktop.Pause(150);
        // The clipboard goes back as the copy left it: the plain selection, without quotes or operator.
        handoff::KeystrokePath(desktop, address, 150, 250, 0);
    }
}

}  // namespace selvane::services
