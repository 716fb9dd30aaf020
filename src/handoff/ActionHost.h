#pragma once
// What a click action reads from the main window and the settings store at the moment it runs. The main
// window (TForm1) implements it; tests use a plain struct.
#include <string>

namespace selvane::handoff {

class ActionHost {
  public:
    virtual ~ActionHost() = default;
    virtual bool LeftButtonChecked() = 0;       // RadioButton11
    virtual bool RightButtonChecked() = 0;      // RadioButton12
    virtual bool InNewTabChecked() = 0;         // CheckBox1
    virtual bool SecondBrowserChecked() = 0;    // CheckBox3
    virtual bool SearchModeChecked() = 0;       // RadioButton1
    virtual bool TranslationModeChecked() = 0;  // RadioButton2
    virtual bool ExactPhraseChecked() = 0;      // CheckBox4
    // The text of the checked search-operator button ("" for "all") and site-extension button ("" for
    // "All"), tested in their fixed order.
    virtual std::string SearchOperator() = 0;
    virtual std::string SiteExtensionFilter() = 0;
    virtual int ReadSearchResults() = 0;  // "SearchResults" from the store
    virtual std::string ReadTime() = 0;   // "Time" from the store
    // The three diagnostic lines of every title check (title, page part, application name).
    virtual void ShowTitleCheck(const std::string& title, const std::string& pagePart,
                                const std::string& appName) = 0;
};

}  // namespace selvane::handoff
