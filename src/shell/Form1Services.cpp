#include "shell/SettingsStore.h"
#include "shell/TForm1.h"

namespace selvane {
namespace {

struct OptionText {
    const char* button;
    const char* text;
};

// Tested in this order; the first checked button wins (the buttons of a group are exclusive anyway).
constexpr OptionText kSearchOperators[] = {
    {"RadioButton22", "intitle:"},   {"RadioButton23", "inurl:"},       {"RadioButton27", "intext:"},
    {"RadioButton24", "inanchor:"},  {"RadioButton28", "allintitle:"},  {"RadioButton29", "allinurl:"},
    {"RadioButton30", "allinanchor:"}, {"RadioButton32", "site:"},      {"RadioButton25", "link:"},
    {"RadioButton34", "info:"},      {"RadioButton33", "filetype:"},    {"RadioButton31", "related:"},
};

constexpr OptionText kSiteExtensions[] = {
    {"RadioButton36", "site:.com "}, {"RadioButton37", "site:.org "}, {"RadioButton38", "site:.net "},
    {"RadioButton39", "site:.info "}, {"RadioButton40", "site:.edu "},
};

template <size_t N>
std::string CheckedText(const TForm1& form, const OptionText (&options)[N]) {
    for (const auto& option : options) {
        auto* radio = dynamic_cast<ui::RadioButton*>(form.Find(option.button));
        if (radio && radio->Checked()) return option.text;
    }
    return "";
}

bool IsChecked(const ui::CheckBox* box) { return box && box->Checked(); }
bool IsChecked(const ui::RadioButton* radio) { return radio && radio->Checked(); }

}  // namespace

void TForm1::BindServiceActions() {}

bool TForm1::LeftButtonChecked() { return IsChecked(RadioButton11); }
bool TForm1::RightButtonChecked() { return IsChecked(RadioButton12); }
bool TForm1::InNewTabChecked() { return IsChecked(CheckBox1); }
bool TForm1::SecondBrowserChecked() { return IsChecked(CheckBox3); }
bool TForm1::SearchModeChecked() { return IsChecked(RadioButton1); }
bool TForm1::TranslationModeChecked() { return IsChecked(RadioButton2); }
bool TForm1::ExactPhraseChecked() { return IsChecked(CheckBox4); }
std::string TForm1::SearchOperator() { return CheckedText(*this, kSearchOperators); }
std::string TForm1::SiteExtensionFilter() { return CheckedText(*this, kSiteExtensions); }
int TForm1::ReadSearchResults() { return RegReadInteger(SettingsKey(), "SearchResults"); }
std::string TForm1::ReadTime() { return RegReadString(SettingsKey(), "Time"); }

void TForm1::ShowTitleCheck(const std::string& title, const std::string& pagePart, const std::string& appName) {
    if (!Memo1) return;
    Memo1->Clear();
    Memo1->Add(title);
    Memo1->Add(pagePart);
    Memo1->Add(appName);
}

}  // namespace selvane
