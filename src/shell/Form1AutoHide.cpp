// Auto-hide: the main window gives way to the icon window once the pointer, having been inside, is found
// outside the window's area.
#include "platform/System.h"
#include "shell/Form1WindowBindings.h"
#include "shell/SettingsStore.h"
#include "shell/TForm1.h"
#include "shell/TForm3.h"

namespace selvane {
namespace {

// The area is taken from MainWidth and the full height, not from the window's current size, so a window
// shrunk to the small icon size does not collapse while the pointer roams its normal area.
bool InsideArea(const TForm1& form, int x, int y) {
    return form.Left() - 1 <= x && x <= form.Left() + form.MainWidth && form.Top() + 1 <= y &&
           y <= form.Top() + kMainHeight;
}

void ShowIconWindow(bool on) {
    if (Form3) Form3->SetVisible(on);
}

}  // namespace

void TForm1::Timer_AutoHideTimer(ui::Timer&) {
    platform::ScreenPoint pointer = platform::CurrentSystem().CursorPos();
    CursorX = pointer.x;
    CursorY = pointer.y;
    if (!CheckBox5 || !CheckBox5->Checked() || AutoHideState != AutoHide::PointerInside) return;
    if (InsideArea(*this, CursorX, CursorY)) {
        Show();
        ShowIconWindow(false);
    } else {
        Hide();
        ShowIconWindow(true);
        AutoHideState = AutoHide::JustSwitched;
    }
}

void TForm1::CheckBox5Change(ui::Control&) {
    if (CheckBox5->Checked()) {
        AutoHideState = AutoHide::JustSwitched;
        RegWriteInteger(SettingsKey(), "AutoHide", 1);
        Hide();
        ShowIconWindow(true);
    } else {
        RegWriteInteger(SettingsKey(), "AutoHide", 0);
        AutoHideState = AutoHide::JustSwitched;
        ShowIconWindow(false);
        Show();
    }
}

void TForm1::FormMouseEnter(ui::Control&) {
    AutoHideState = AutoHide::PointerInside;
}
void TForm1::GroupBox3MouseEnter(ui::Control&) {
    AutoHideState = AutoHide::PointerInside;
}
void TForm1::Panel1MouseEnter(ui::Control&) {
    AutoHideState = AutoHide::PointerInside;
}

void BindAutoHideHandlers(TForm1& form) {
    form.OnMouseEnter = [&form](ui::Control& s) { form.FormMouseEnter(s); };
    if (form.GroupBox3)
        form.GroupBox3->OnMouseEnter = [&form](ui::Control& s) { form.GroupBox3MouseEnter(s); };
    if (form.Panel1) form.Panel1->OnMouseEnter = [&form](ui::Control& s) { form.Panel1MouseEnter(s); };
    if (form.CheckBox5) form.CheckBox5->OnChange = [&form](ui::Control& s) { form.CheckBox5Change(s); };
}

}  // namespace selvane
