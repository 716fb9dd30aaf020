// The commands that are neither options nor services: the tray menu, the settings, close and homepage
// pictures and the hidden About button.
#include "shell/BindingTables.h"
#include "shell/Form1WindowBindings.h"
#include "shell/Homepage.h"
#include "shell/SettingsStore.h"
#include "shell/TForm1.h"
#include "shell/TForm2.h"

namespace selvane {
namespace {

void ShowAbout() {
    if (Form2) Form2->Show();
}

}  // namespace

void TForm1::MenuItem1Click() {
    ShowAbout();
}

// Widens the window only; MainWidth stays, so the auto-hide area keeps the narrow width.
void TForm1::MenuItem2Click() {
    RegWriteInteger(SettingsKey(), "Settings", 1);
    SetWidth(kWideWidth);
    SetHeight(kMainHeight);
}

void TForm1::MenuItem3Click() {
    Close();
}
void TForm1::MenuItem4Click() {
    OpenHomepage(*this);
}

void TForm1::Image12Click(ui::Control&) {
    bool open = RegReadInteger(SettingsKey(), "Settings") == 1;
    RegWriteInteger(SettingsKey(), "Settings", open ? 0 : 1);
    MainWidth = open ? kNarrowWidth : kWideWidth;
    SetWidth(MainWidth);
    SetHeight(kMainHeight);
}

void TForm1::Image22Click(ui::Control&) {
    Close();
}
void TForm1::Image31Click(ui::Control&) {
    OpenHomepage(*this);
}
void TForm1::Button4Click(ui::Control&) {
    ShowAbout();
}

const CommandClick kCommandClicks[4] = {
    {"Image12", &TForm1::Image12Click},
    {"Image22", &TForm1::Image22Click},
    {"Image31", &TForm1::Image31Click},
    {"Button4", &TForm1::Button4Click},  // hidden
};

void BindCommandHandlers(TForm1& form) {
    for (const auto& click : kCommandClicks)
        form.Get(click.control).OnClick = [&form, h = click.handler](ui::Control& s) { (form.*h)(s); };
}

}  // namespace selvane
