/*
 * Turns raw button and move events, given in form client coordinates, into the event convention of
 * Control.h. HitTest finds the deepest visible control under a point. ButtonDown captures that
 * control until every button is up, and ButtonUp decides whether the release is a click.
 * UpdateHover keeps hovered_ as the chain from the form down to the control under the pointer,
 * sending leaves and enters. Every handler runs through Dispatch, so an exception is reported and
 * dispatch goes on. Forget and CaptureLost clear stale state.
 */
#include "ui/MouseDispatcher.h"

#include <algorithm>

#include "ui/Controls.h"
#include "ui/Form.h"

namespace selvane::ui {
namespace {

int Bit(MouseButton b) {
    // Left is 1, right 2, any other button 4: bits of buttonsDown_.
    return b == MouseButton::Left ? 1 : b == MouseButton::Right ? 2 : 4;
}

// A control counts as within itself.
bool IsWithin(const Control* c, const Control* ancestor) {
    for (; c; c = c->Parent())
        if (c == ancestor) return true;
    return false;
}

// Controls whose own click does something (toggle, check, step); a fast second click on them is a click
// again, not a double click.
bool HasBuiltInClick(const Control& c) {
    switch (c.Kind()) {
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::UpDown:
        case ControlKind::Button:
            return true;
        default:
            return false;
    }
}

void BuiltInClick(Control& c, int localY) {
    switch (c.Kind()) {
        case ControlKind::CheckBox: {
            auto& box = static_cast<CheckBox&>(c);
            box.SetChecked(!box.Checked());
            if (box.OnClick) box.OnClick(box);
            break;
        }
        case ControlKind::RadioButton: {
            auto& radio = static_cast<RadioButton&>(c);
            radio.SetChecked(true);
            if (radio.OnClick) radio.OnClick(radio);
            break;
        }
        case ControlKind::UpDown:
            static_cast<UpDown&>(c).ArrowClick(localY < c.Height() / 2);
            break;
        default:
            if (c.OnClick) c.OnClick(c);
    }
}

}  // namespace

Control* MouseDispatcher::HitTest(Point p) const {
    // A hidden form, or a point outside its width and height, hits nothing.
    if (!form_.Visible() || p.x < 0 || p.y < 0 || p.x >= form_.Width() || p.y >= form_.Height())
        return nullptr;
    Control* hit = &form_;
    Point origin;  // of `hit`, in form coordinates
    for (bool descended = true; descended;) {
        descended = false;
        const auto& children = hit->Children();
        Point inner = hit->ClientOffset();
        // Later children paint on top, so they are tested first.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Control* c = *it;
            Rect r = c->Bounds();
            r.left += origin.x + inner.x;
            r.top += origin.y + inner.y;
            if (c->Visible() && r.Contains(p)) {
                hit = c;
                // The child's own ClientOffset is added on the next pass. In the About window,
                // (40,210) enters Panel1, origin (26,49), then hits Label3, which spans (37,204)
                // to (314,226).
                origin = {r.left, r.top};
                descended = true;
                break;
            }
        }
    }
    return hit;
}

void MouseDispatcher::ButtonDown(Point p, MouseButton button, bool isDouble, ShiftState held) {
    // While any button is held, presses go to the captured control wherever the pointer is.
    Control* target = captured_ ? captured_ : HitTest(p);
    if (!target) return;
    if (!captured_) {
        captured_ = target;
        if (form_.Peer()) form_.Peer()->SetMouseCapture(true);
    }
    buttonsDown_ |= Bit(button);
    // A fast second press on a check box, radio button, up-down or button becomes a plain press,
    // so it clicks again.
    if (isDouble && HasBuiltInClick(*target)) isDouble = false;
    if (button == MouseButton::Left) {
        // Recorded so the release after a double press gives no Click.
        pressWasDouble_ = isDouble;
        leftPressed_ = target;
    }
    held.doubleClick = isDouble;
    // Handlers get coordinates relative to the target's own corner.
    Point o = target->FormOrigin();
    Dispatch([&] {
        if (target->OnMouseDown) target->OnMouseDown(*target, button, held, p.x - o.x, p.y - o.y);
    });
    // A MouseDown handler that hides the target clears captured_ through Forget, and then DblClick
    // is skipped; right double presses never get DblClick.
    if (isDouble && button == MouseButton::Left && captured_ == target && target->OnDblClick)
        Dispatch([&] { target->OnDblClick(*target); });
}

void MouseDispatcher::ButtonUp(Point p, MouseButton button, ShiftState held) {
    Control* target = captured_ ? captured_ : HitTest(p);
    buttonsDown_ &= ~Bit(button);
    if (target) {
        Point o = target->FormOrigin();
        Rect r{o.x, o.y, target->Width(), target->Height()};
        // A release whose press this form never saw (it went to a window that was in front and is gone)
        // or that a right press or another control took is no click.
        bool click = button == MouseButton::Left && target == leftPressed_ && !pressWasDouble_ &&
                     target->Showing() && r.Contains(p);
        // The click runs before MouseUp, as the convention requires.
        if (click) Dispatch([&] { BuiltInClick(*target, p.y - o.y); });
        // The click may have hidden the control; its release still belongs to it.
        Dispatch([&] {
            if (target->OnMouseUp) target->OnMouseUp(*target, button, held, p.x - o.x, p.y - o.y);
        });
    }
    if (button == MouseButton::Left) {
        pressWasDouble_ = false;
        leftPressed_ = nullptr;
    }
    // Capture ends only when every button is up.
    if (buttonsDown_ == 0 && captured_) {
        captured_ = nullptr;
        if (form_.Peer()) form_.Peer()->SetMouseCapture(false);
    }
    // Hover is refreshed after the release, since moves under capture did not reach other
    // controls.
    UpdateHover(p);
}

void MouseDispatcher::Move(Point p, ShiftState held) {
    UpdateHover(p);
    // Under capture, moves go to the captured control even outside it.
    Control* target = captured_ ? captured_ : Hovered();
    if (!target) return;
    Point o = target->FormOrigin();
    Dispatch([&] {
        if (target->OnMouseMove) target->OnMouseMove(*target, held, p.x - o.x, p.y - o.y);
    });
}

void MouseDispatcher::LeaveForm() {
    // hovered_ runs from the outermost control to the deepest, so leaves go deepest first.
    while (!hovered_.empty()) {
        Control* c = hovered_.back();
        hovered_.pop_back();
        Dispatch([&] {
            if (c->OnMouseLeave) c->OnMouseLeave(*c);
        });
    }
}

// Hover is kept; only press and capture state is reset.
void MouseDispatcher::CaptureLost() {
    captured_ = nullptr;
    leftPressed_ = nullptr;
    buttonsDown_ = 0;
    pressWasDouble_ = false;
}

void MouseDispatcher::Forget(Control* control) {
    // The form itself is never dropped, even when it is the control being hidden.
    hovered_.erase(std::remove_if(hovered_.begin(), hovered_.end(),
                                  [&](Control* c) { return IsWithin(c, control) && c != &form_; }),
                   hovered_.end());
    if (leftPressed_ && IsWithin(leftPressed_, control) && leftPressed_ != &form_) leftPressed_ = nullptr;
    if (captured_ && IsWithin(captured_, control) && captured_ != &form_) {
        captured_ = nullptr;
        // Clearing the bits lets the next press start a fresh capture.
        buttonsDown_ = 0;
        if (form_.Peer()) form_.Peer()->SetMouseCapture(false);
    }
}

void MouseDispatcher::UpdateHover(Point p) {
    std::vector<Control*> path;
    // The chain from the form down to the hit control; empty when the point hits nothing.
    for (Control* c = HitTest(p); c; c = c->Parent()) path.insert(path.begin(), c);
    // Leave what the pointer is no longer over, deepest first; then enter the new ones, outermost first.
    while (!hovered_.empty() && std::find(path.begin(), path.end(), hovered_.back()) == path.end()) {
        Control* c = hovered_.back();
        hovered_.pop_back();
        Dispatch([&] {
            if (c->OnMouseLeave) c->OnMouseLeave(*c);
        });
    }
    for (Control* c : path) {
        // Controls already hovered get no second enter.
        if (std::find(hovered_.begin(), hovered_.end(), c) != hovered_.end()) continue;
        hovered_.push_back(c);
        Dispatch([&] {
            if (c->OnMouseEnter) c->OnMouseEnter(*c);
        });
    }
}

}  // namespace selvane::ui
