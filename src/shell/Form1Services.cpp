// The title check (Button2Click), the service pictures' click actions and the toolbar keys, and what the
// click actions read from the main window (handoff::ActionHost).
#include <string>

#include "handoff/Recognition.h"
#include "handoff/ToolbarKeys.h"
#include "services/Catalogue.h"
#include "shell/BindingTables.h"
#include "shell/SettingsStore.h"
#include "shell/TForm1.h"

namespace selvane {

// Tested in this order; the first checked button wins (the buttons of a group are exclusive anyway).
const OptionText kSearchOperators[12] = {
    {"RadioButton22", "intitle:"},     {"RadioButton23", "inurl:"},      {"RadioButton27", "intext:"},
    {"RadioButton24", "inanchor:"},    {"RadioButton28", "allintitle:"}, {"RadioButton29", "allinurl:"},
    {"RadioButton30", "allinanchor:"}, {"RadioButton32", "site:"},       {"RadioButton25", "link:"},
    {"RadioButton34", "info:"},        {"RadioButton33", "filetype:"},   {"RadioButton31", "related:"},
};

// Each text ends in a space. When no button of the set is checked, CheckedText gives an empty
// string and no filter is added.
const OptionText kSiteExtensions[5] = {
    {"RadioButton36", "site:.com "},  {"RadioButton37", "site:.org "}, {"RadioButton38", "site:.net "},
    {"RadioButton39", "site:.info "}, {"RadioButton40", "site:.edu "},
};

// Each of these pictures hands only its own name to handoff::ToolbarKeyClick. Image27 and Image28
// get handlers of their own below.
const char* const kSingleKeyPictures[6] = {"Image23", "Image24", "Image25", "Image26", "Image29", "Image30"};

namespace {

// Scans in array order and returns the first checked button's text. For example, with
// RadioButton23 and RadioButton32 both checked, the result is "inurl:" because it comes earlier.
template <size_t N>
std::string CheckedText(const TForm1& form, const OptionText (&options)[N]) {
    for (const auto& option : options)
        if (form.Get<ui::RadioButton>(option.button).Checked()) return option.text;
    return "";
}

// A control that does not exist counts as unchecked, so the predicates below give false instead of
// dereferencing null.
bool IsChecked(const ui::CheckBox* box) {
    return box && box->Checked();
}
bool IsChecked(const ui::RadioButton* radio) {
    return radio && radio->Checked();
}

}  // namespace

// For a right press, PictureMouseDown calls the picture's OnClick itself, so the handlers set here
// also serve right presses.
void TForm1::BindServiceActions() {
    // ImageNClick of every catalogue picture (Image2Click ... Image197Click, Image167Click) runs the
    // action of its own row: Image149Click is the Image149 row of services/groups/SearchEngines.cpp.
    for (const char* name : services::CataloguePictures())
        Get<ui::Image>(name).OnClick = [this, name](ui::Control&) {
            services::RunPictureClick(name, desktop, *this);
        };
    for (const char* name : kSingleKeyPictures)
        Get<ui::Image>(name).OnClick = [this, name](ui::Control&) {
            handoff::ToolbarKeyClick(desktop, name);
        };
    Get<ui::Image>("Image27").OnClick = [this](ui::Control& s) { Image27Click(s); };
    auto& image28 = Get<ui::Image>("Image28");
    image28.OnClick = [this](ui::Control& s) { Image28Click(s); };
    image28.OnDblClick = [this](ui::Control& s) { Image28DblClick(s); };
    Get<ui::Button>("Button2").OnClick = [this](ui::Control& s) { Button2Click(s); };
}

void TForm1::Button2Click(ui::Control&) {
    handoff::TitleCheck(desktop, *this);
}
void TForm1::Image27Click(ui::Control&) {
    handoff::BrowserTabClick(desktop, *this);
}
// ClickLatch is the flag that the picture press handlers set on press and clear on release or
// leave. MergeBuffer is emptied by FormCreate at every start.
void TForm1::Image28Click(ui::Control&) {
    handoff::CopyClick(desktop, *this, ClickLatch, MergeBuffer);
}
void TForm1::Image28DblClick(ui::Control&) {
    handoff::MergeCopy(desktop, ClickLatch, MergeBuffer);
}

// RadioButton11 and RadioButton12 record the button of the last picture press (PictureMouseDown
// checks one of them), so actions can tell a left press from a right one.
bool TForm1::LeftButtonChecked() {
    return IsChecked(RadioButton11);
}
bool TForm1::RightButtonChecked() {
    return IsChecked(RadioButton12);
}
bool TForm1::InNewTabChecked() {
    return IsChecked(CheckBox1);
}
bool TForm1::SecondBrowserChecked() {
    return IsChecked(CheckBox3);
}
bool TForm1::SearchModeChecked() {
    return IsChecked(RadioButton1);
}
bool TForm1::TranslationModeChecked() {
    return IsChecked(RadioButton2);
}
bool TForm1::ExactPhraseChecked() {
    return IsChecked(CheckBox4);
}
std::string TForm1::SearchOperator() {
    return CheckedText(*this, kSearchOperators);
}
std::string TForm1::SiteExtensionFilter() {
    return CheckedText(*this, kSiteExtensions);
}
// Reads the stored value, not UpDown1; UpDown1Click and Button5Click keep it current.
int TForm1::ReadSearchResults() {
    return RegReadInteger(SettingsKey(), "SearchResults");
}
// Gives "all" or an "&as_qdr=" suffix, as written by the date option handlers.
std::string TForm1::ReadTime() {
    return RegReadString(SettingsKey(), "Time");
}

// Replaces Memo1's content with exactly three lines in this order; without Memo1 nothing is shown.
void TForm1::ShowTitleCheck(const std::string& title, const std::string& pagePart,
                            const std::string& appName) {
    if (!Memo1) return;
    Memo1->Clear();
    Memo1->Add(title);
    Memo1->Add(pagePart);
    Memo1->Add(appName);
}

}  // namespace selvane
