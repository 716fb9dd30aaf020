/*
 * Implements the control tree. Each control holds a raw parent pointer and is listed in its
 * parent's children vector in paint order. SetParent and SendToBack keep graphic children (images,
 * labels) ahead of windowed ones. Setters store the value, usually only when it differs, and call
 * Changed, which walks up to the owning form and asks it to repaint. FormOrigin, EffectiveFont and
 * Showing each walk the parent chain.
 */
#include "ui/Control.h"

#include <algorithm>

#include "ui/Form.h"

namespace selvane::ui {

Control::Control(ControlKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

Control::~Control() = default;

void Control::SetParent(Control* parent) {
    if (parent_) {
        auto& siblings = parent_->children_;
        // Leave the old parent's list first, so a control is never listed twice.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (!parent_) return;
    auto& siblings = parent_->children_;
    if (IsWindowed()) {
        siblings.push_back(this);
    } else {
        // After the last graphic sibling: graphic controls always lie below the windowed ones.
        auto firstWindowed =
            std::find_if(siblings.begin(), siblings.end(), [](Control* c) { return c->IsWindowed(); });
        // Inserts before the first windowed sibling, or at the end when there is none: adding a
        // label to [Label, Image, Panel] gives [Label, Image, Label, Panel].
        siblings.insert(firstWindowed, this);
    }
    Changed();
}

void Control::SendToBack() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    auto at = IsWindowed()
                  ? std::find_if(siblings.begin(), siblings.end(), [](Control* c) { return c->IsWindowed(); })
                  : siblings.begin();
    siblings.insert(at, this);
    Changed();
}

Form* Control::OwnerForm() {
    Control* c = this;
    while (c->parent_) c = c->parent_;
    // A chain that does not end in a form, such as a detached control, has no owner form, so
    // Changed does nothing for it.
    return c->kind_ == ControlKind::Form ? static_cast<Form*>(c) : nullptr;
}

void Control::SetLeft(int v) {
    if (bounds_.left == v) return;
    bounds_.left = v;
    Changed();
}
void Control::SetTop(int v) {
    if (bounds_.top == v) return;
    bounds_.top = v;
    Changed();
}
void Control::SetWidth(int v) {
    if (bounds_.width == v) return;
    bounds_.width = v;
    Changed();
}
void Control::SetHeight(int v) {
    if (bounds_.height == v) return;
    bounds_.height = v;
    Changed();
}
void Control::SetBounds(int left, int top, int width, int height) {
    // Each setter is virtual, so on a form every side that changes notifies the peer on its own.
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

Point Control::FormOrigin() const {
    Point p;
    // Stops at the form, so the form's own screen Left/Top are never added: Label3 of the About
    // window at (11,155) inside Panel1 at (26,49) gives (37,204).
    for (const Control* c = this; c && c->kind_ != ControlKind::Form; c = c->parent_) {
        p.x += c->bounds_.left;
        p.y += c->bounds_.top;
        if (c->parent_) {
            Point inner = c->parent_->ClientOffset();
            p.x += inner.x;
            p.y += inner.y;
        }
    }
    return p;
}

Point Control::ClientOffset() const {
    if (kind_ != ControlKind::GroupBox) return {};
    constexpr int kDefaultFontHeight = 11;
    // A height of 0 counts as unset.
    int h = EffectiveFont().height > 0 ? EffectiveFont().height : kDefaultFontHeight;
    // With the default height 11: 11*6/5+1 = 14, so children start at (2,14).
    return {2, h * 6 / 5 + 1};  // the caption's line height; the frame line on the left
}

bool Control::Showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void Control::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    // Hiding drops the control and its descendants from the dispatcher's hover, press and capture
    // state, so no later event is sent to them.
    if (!v)
        if (Form* f = OwnerForm()) f->Mouse().Forget(this);
    Changed();
}
void Control::SetCaption(std::string v) {
    if (caption_ == v) return;
    caption_ = std::move(v);
    Changed();
}
void Control::SetHint(std::string v) {
    hint_ = std::move(v);
    Changed();
}
void Control::SetShowHint(bool v) {
    if (showHint_ == v) return;
    showHint_ = v;
    Changed();
}
void Control::SetFont(Font f) {
    font_ = std::move(f);
    Changed();
}
Font Control::EffectiveFont() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->font_.face.empty() || c->font_.height) return c->font_;
    return {};
}
void Control::SetColour(Colour c) {
    colour_ = c;
    Changed();
}

void Control::Changed() {
    if (Form* f = OwnerForm()) f->Repaint();
}

}  // namespace selvane::ui
