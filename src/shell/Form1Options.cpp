// The option controls of the settings column and the lower area. Each stores its value the moment it
// changes; the widget layer runs a radio button's handler both when it loses and when it gains the check,
// so a move within a group writes twice and the gaining button's value is what stays.
#include <string>

#include "services/TranslationSets.h"
#include "shell/BindingTables.h"
#include "shell/MainWindowDesign.h"
#include "shell/SettingsStore.h"
#include "shell/TForm1.h"

namespace selvane {

// RadioButton3Change ... RadioButton26Change.
const DateOption kDateOptions[kDateOptionCount] = {
    {"RadioButton3", "all"},         {"RadioButton13", "&as_qdr=h"}, {"RadioButton4", "&as_qdr=d1"},
    {"RadioButton5", "&as_qdr=w1"},  {"RadioButton6", "&as_qdr=m1"}, {"RadioButton7", "&as_qdr=m2"},
    {"RadioButton8", "&as_qdr=m3"},  {"RadioButton9", "&as_qdr=y1"}, {"RadioButton10", "&as_qdr=y2"},
    {"RadioButton26", "&as_qdr=y3"},
};

const AlternativeRow kAlternativeRows[kAlternativeRowCount] = {
    {"Button10", &TForm1::Button10Click, "buttonset1", "GroupBox27", "GroupBox24",
     315},  // Mix / Encyclopedia
    {"Button11", &TForm1::Button11Click, "buttonset2", "GroupBox28", "GroupBox26", 376},  // Images / Software
};

namespace {

// "ShowHint" switches every picture of the design, the store pictures among them, but the lower area's
// decoration, which has no hint. Image196 starts with its hint off (its design state, which start-up
// leaves alone) and follows the box from its first change.
constexpr const char* kDecorationPicture = "Image199";

// "Translation to": one handler per translation set, bound to its selector button (RadioButton14Change
// "English", RadioButton15Change, RadioButton16Change, RadioButton17Change, RadioButton18Change,
// RadioButton19Change, RusianChange, RadioButton20Change); each shows its own set at the top left of
// GroupBox3 and hides the other seven.
constexpr const char* kEnglishSelector = "RadioButton14";

void WriteFlag(const char* name, bool on) {
    RegWriteInteger(SettingsKey(), name, on ? 1 : 0);
}

void ShowTranslationSet(TForm1& form, const services::TranslationSet& chosen) {
    auto& set = form.Get<ui::GroupBox>(chosen.group);
    set.SetVisible(true);
    set.SetLeft(0);
    set.SetTop(0);
    for (const services::TranslationSet& other : services::kTranslationSets)
        if (&other != &chosen) form.Get<ui::GroupBox>(other.group).SetVisible(false);
    // Nothing reads it back: the English set is shown at every start.
    if (std::string(chosen.selector) == kEnglishSelector) RegWriteString(SettingsKey(), "TranslateTo", "us");
}

}  // namespace

void TForm1::BindOptionHandlers() {
    UpDown1->OnClick = [this](ui::Control& s) { UpDown1Click(s); };
    Get<ui::Button>("Button5").OnClick = [this](ui::Control& s) { Button5Click(s); };
    CheckBox1->OnChange = [this](ui::Control& s) { CheckBox1Change(s); };
    CheckBox2->OnChange = [this](ui::Control& s) { CheckBox2Change(s); };
    CheckBox3->OnChange = [this](ui::Control& s) { CheckBox3Change(s); };
    RadioButton1->OnChange = [this](ui::Control& s) { RadioButton1Change(s); };
    RadioButton2->OnChange = [this](ui::Control& s) { RadioButton2Change(s); };

    for (const DateOption& option : kDateOptions)
        Get<ui::RadioButton>(option.button).OnChange = [&option](ui::Control&) {
            RegWriteString(SettingsKey(), "Time", option.time);
        };

    for (const services::TranslationSet& chosen : services::kTranslationSets)
        Get<ui::RadioButton>(chosen.selector).OnChange = [this, &chosen](ui::Control&) {
            ShowTranslationSet(*this, chosen);
        };

    for (const AlternativeRow& row : kAlternativeRows)
        Get<ui::Button>(row.button).OnClick = [this, click = row.click](ui::Control& s) {
            (this->*click)(s);
        };
}

void TForm1::UpDown1Click(ui::Control&) {
    Label1->SetCaption(std::to_string(UpDown1->Position()));
    RegWriteInteger(SettingsKey(), "SearchResults", UpDown1->Position());
}

void TForm1::Button5Click(ui::Control&) {
    Label1->SetCaption("100");
    UpDown1->SetPosition(100);
    RegWriteInteger(SettingsKey(), "SearchResults", 100);
    CheckBox1->SetChecked(false);  // its own handler writes "InNewTab" when the box was checked
    WriteFlag("InNewTab", false);
}

void TForm1::CheckBox1Change(ui::Control&) {
    WriteFlag("InNewTab", CheckBox1->Checked());
}

void TForm1::CheckBox2Change(ui::Control&) {
    const bool on = CheckBox2->Checked();
    WriteFlag("ShowHint", on);
    for (const design::DesignRow& row : design::MainWindowDesign())
        if (row.kind == design::Kind::Image && std::string(row.name) != kDecorationPicture)
            Get<ui::Image>(row.name).SetShowHint(on);
}

// The second-browser option is read from the box at every title check; it is not stored.
void TForm1::CheckBox3Change(ui::Control&) {}

void TForm1::RadioButton1Change(ui::Control&) {
    RegWriteInteger(SettingsKey(), "DoTranslate", 0);
}
void TForm1::RadioButton2Change(ui::Control&) {
    RegWriteInteger(SettingsKey(), "DoTranslate", 1);
}

namespace {
void ToggleRow(TForm1& form, const AlternativeRow& row) {
    const bool wasOne = RegReadInteger(SettingsKey(), row.flag) == 1;
    RegWriteInteger(SettingsKey(), row.flag, wasOne ? 0 : 1);
    form.ApplyRow(row.flag, !wasOne);
}
}  // namespace

void TForm1::Button10Click(ui::Control&) {
    ToggleRow(*this, kAlternativeRows[0]);
}
void TForm1::Button11Click(ui::Control&) {
    ToggleRow(*this, kAlternativeRows[1]);
}

void TForm1::ApplyRow(const std::string& flag, bool flagOne) {
    for (const AlternativeRow& row : kAlternativeRows) {
        if (flag != row.flag) continue;
        auto& shown = Get<ui::GroupBox>(flagOne ? row.flagOne : row.otherwise);
        Get<ui::GroupBox>(flagOne ? row.otherwise : row.flagOne).SetVisible(false);
        shown.SetVisible(true);
        shown.SetLeft(0);
        shown.SetTop(row.top);
        shown.SendToBack();
    }
}

}  // namespace selvane
