#include "ui/Form.h"

namespace selvane::ui {

Form::Form(std::string name) : Control(ControlKind::Form, std::move(name)), mouse_(*this) {
    Control::SetVisible(false);
}

Form::~Form() {
    peer_.reset();
}

void Form::Adopt(std::unique_ptr<Control> control, Control* parent) {
    Control* raw = control.get();
    // Replacing a control would free it while its parent still lists it.
    if (Find(raw->Name())) throw std::logic_error("form " + Name() + " already has a control " + raw->Name());
    owned_.emplace(raw->Name(), std::move(control));
    raw->SetParent(parent);
}

Control* Form::Find(const std::string& name) const {
    if (name == Name()) return const_cast<Form*>(this);
    auto it = owned_.find(name);
    return it == owned_.end() ? nullptr : it->second.get();
}

bool Form::HasHint() const {
    if (!Hint().empty()) return true;
    for (const auto& [name, control] : owned_)
        if (!control->Hint().empty()) return true;
    return false;
}

Control& Form::Require(const std::string& name) const {
    Control* control = Find(name);
    if (!control) throw std::logic_error("form " + Name() + " has no control " + name);
    return *control;
}

void Form::SetLeft(int v) {
    if (v == Left()) return;
    Control::SetLeft(v);
    if (peer_) peer_->BoundsChanged();
}
void Form::SetTop(int v) {
    if (v == Top()) return;
    Control::SetTop(v);
    if (peer_) peer_->BoundsChanged();
}
void Form::SetWidth(int v) {
    if (v == Width()) return;
    Control::SetWidth(v);
    if (peer_) peer_->BoundsChanged();
}
void Form::SetHeight(int v) {
    if (v == Height()) return;
    Control::SetHeight(v);
    if (peer_) peer_->BoundsChanged();
}

void Form::SetVisible(bool v) {
    if (v == Visible()) return;
    // Leaves first, while the controls are still hovered: a picture hidden with its window gets its leave
    // (and so returns from its hover shift) as it does when the pointer moves off it.
    if (!v) mouse_.LeaveForm();
    Control::SetVisible(v);
    if (peer_) peer_->VisibleChanged();
}

void Form::Close() {
    if (OnClose) OnClose(*this);
    Hide();
    if (isMainForm) CurrentBacking().Quit();
}

void Form::Realize() {
    if (!peer_) peer_ = CurrentBacking().CreateFormPeer(*this);
}

void Form::Repaint() {
    if (peer_) peer_->Invalidate();
}

}  // namespace selvane::ui
