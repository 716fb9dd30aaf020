#pragma once
#include <vector>

#include "ui/Types.h"

namespace selvane::ui {

class Control;
class Form;

// Turns the raw mouse input of one form (client coordinates) into the control events of Control.h:
// hit-testing, capture after a press, click only on a left release over the control that took the left
// press (a release whose press went elsewhere clicks nothing), double
// clicks as the input marks them (the platform decides by the input's own time and place), and enter /
// leave as the pointer crosses controls. The Win32 backing feeds it window messages; tests feed it
// directly.
class MouseDispatcher {
  public:
    explicit MouseDispatcher(Form& form) : form_(form) {}

    void ButtonDown(Point p, MouseButton button, bool isDouble, ShiftState held);
    void ButtonUp(Point p, MouseButton button, ShiftState held);
    void Move(Point p, ShiftState held);
    void LeaveForm();  // the pointer left the window
    // Another window took the mouse while a press was held: its release goes there, and no later release
    // here belongs to that press.
    void CaptureLost();

    // The deepest showing control at a point of the form's client area (the form itself when no child).
    Control* HitTest(Point p) const;
    Control* Hovered() const { return hovered_.empty() ? nullptr : hovered_.back(); }
    Control* Captured() const { return captured_; }
    // Forget a control that is being hidden or destroyed.
    void Forget(Control* control);

  private:
    void UpdateHover(Point p);
    Form& form_;
    Control* captured_ = nullptr;
    // The control that took the left press now held; only a left release over it is a click.
    Control* leftPressed_ = nullptr;
    int buttonsDown_ = 0;
    bool pressWasDouble_ = false;
    std::vector<Control*> hovered_;  // from the form down to the deepest control under the pointer
};

}  // namespace selvane::ui
