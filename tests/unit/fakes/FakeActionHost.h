/*
 * Supplies the main window's options to hand-off code as public fields a test sets before the
 * call; each query returns its field, and the title-check display is captured in memo rather than
 * shown.
 */
#pragma once
#include <string>

#include "handoff/ActionHost.h"

namespace selvane::testing {

// The main window's options as plain fields, in their design state.
struct FakeActionHost : handoff::ActionHost {
    bool left = true, right = false, inNewTab = false, secondBrowser = false;
    bool searchMode = true, exactPhrase = false;
    std::string searchOperator, siteExtension;
    int searchResults = 100;
    std::string time = "all";
    std::string memo[3];

    bool LeftButtonChecked() override { return left; }
    bool RightButtonChecked() override { return right; }
    bool InNewTabChecked() override { return inNewTab; }
    bool SecondBrowserChecked() override { return secondBrowser; }
    bool SearchModeChecked() override { return searchMode; }
    // Derived from searchMode, so exactly one of the two modes reads as checked.
    bool TranslationModeChecked() override { return !searchMode; }
    bool ExactPhraseChecked() override { return exactPhrase; }
    std::string SearchOperator() override { return searchOperator; }
    std::string SiteExtensionFilter() override { return siteExtension; }
    int ReadSearchResults() override { return searchResults; }
    std::string ReadTime() override { return time; }
    // The three arguments land in memo in argument order; each call overwrites the previous one.
    void ShowTitleCheck(const std::string& t, const std::string& p, const std::string& a) override {
        memo[0] = t;
        memo[1] = p;
        memo[2] = a;
    }
};

}  // namespace selvane::testing
