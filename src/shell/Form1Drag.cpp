// Dragging the borderless main window by its pictures and labels, and the icon-size toggles of their
// double clicks.
#include "shell/BindingTables.h"
#include "shell/Form1WindowBindings.h"
#include "shell/SettingsStore.h"
#include "shell/TForm1.h"

namespace selvane {

// The two toggle variants differ only in where the shrunk window shows the picture column and in what
// else they switch.
struct IconSizeToggle {
    int shrunkPanelLeft, shrunkPanelTop;
    bool shrinkEndsAutoHide;  // the small square must not collapse to the icon window
    bool restoreSetsMainWidth;
};

namespace {
constexpr IconSizeToggle kVariantA{2, 1, false, false};  // Image11DblClick, Label5/6/7/8DblClick
constexpr IconSizeToggle kVariantB{-1, -1, true, true};  // Image1DblClick
constexpr int kIconSize = 37;
}  // namespace

const DragControl kDragControls[10] = {
    {"Image1", "Image1", &kVariantB},    {"Image11", "Image11", &kVariantA},
    {"Image167", "Image11", &kVariantA}, {"Image168", "Image11", &kVariantA},
    {"Image12", "Image12", nullptr},     {"Label5", "Label5", &kVariantA},
    {"Label6", "Label6", &kVariantA},    {"Label79", "Label7", &kVariantA},
    {"Label80", "Label7", &kVariantA},   {"Label8", "Label8", &kVariantA},
};

namespace {

void DragMouseDown(TForm1& form, ui::MouseButton button, int x, int y) {
    if (button != ui::MouseButton::Left && button != ui::MouseButton::Right) return;
    form.DragAnchorX = x;
    form.DragAnchorY = y;
}

// The control moves with the window, so the pointer returns to the anchor and the window follows it.
// Each held button moves once: with both held the window moves twice the offset.
void DragMouseMove(TForm1& form, ui::ShiftState held, int x, int y) {
    for (bool buttonHeld : {held.left, held.right}) {
        if (!buttonHeld) continue;
        form.SetLeft(form.Left() + x - form.DragAnchorX);
        form.SetTop(form.Top() + y - form.DragAnchorY);
    }
}

// Alternates by the stored phase alone, not by the window's actual size.
void ToggleIconSize(TForm1& form, const IconSizeToggle& variant) {
    const std::string key = SettingsKey();
    if (RegReadInteger(key, "HidetoIcon") == 1) {
        RegWriteInteger(key, "HidetoIcon", 0);
        form.Panel1->SetLeft(variant.shrunkPanelLeft);
        form.Panel1->SetTop(variant.shrunkPanelTop);
        form.SetWidth(kIconSize);
        form.SetHeight(kIconSize);
        if (variant.shrinkEndsAutoHide) form.CheckBox5->SetChecked(false);
    } else {
        RegWriteInteger(key, "HidetoIcon", 1);
        RegWriteInteger(key, "Settings", 0);
        form.Panel1->SetLeft(4);
        form.Panel1->SetTop(25);
        if (variant.restoreSetsMainWidth) form.MainWidth = kNarrowWidth;
        form.SetWidth(kNarrowWidth);
        form.SetHeight(kMainHeight);
    }
}

}  // namespace

void BindDragHandlers(TForm1& form) {
    for (const auto& drag : kDragControls) {
        ui::Control& control = form.Get(drag.control);
        control.OnMouseDown = [&form](ui::Control&, ui::MouseButton b, ui::ShiftState, int x, int y) {
            DragMouseDown(form, b, x, y);
        };
        control.OnMouseMove = [&form](ui::Control&, ui::ShiftState s, int x, int y) {
            DragMouseMove(form, s, x, y);
        };
        if (drag.toggle)
            control.OnDblClick = [&form, variant = drag.toggle](ui::Control&) {
                ToggleIconSize(form, *variant);
            };
    }
}

void TForm1::BindWindowHandlers() {
    BindAutoHideHandlers(*this);
    BindCommandHandlers(*this);
    BindDragHandlers(*this);
}

}  // namespace selvane
