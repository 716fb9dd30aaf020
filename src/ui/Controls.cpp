/*
 * Holds the concrete controls' setters. Each stores its state and calls Changed. Check boxes and
 * radio buttons then run OnChange, and up-downs keep their position within min..max.
 */
#include "ui/Controls.h"

#include <algorithm>

namespace selvane::ui {

void Image::SetPicture(std::string key) {
    picture_ = std::move(key);
    Changed();
}

void CheckBox::SetChecked(bool v) {
    if (checked_ == v) return;
    checked_ = v;
    Changed();
    // Repaint is requested before OnChange runs, so the handler already sees the new state.
    if (OnChange) OnChange(*this);
}

void RadioButton::SetChecked(bool v) {
    if (checked_ == v) return;
    if (!v) {
        checked_ = false;
        Changed();
        if (OnChange) OnChange(*this);
        return;
    }
    // Exclusive among the radio buttons of one parent: the losers report first, the winner last.
    std::vector<RadioButton*> losers;
    // Without a parent there are no siblings and so no losers.
    if (Parent())
        for (Control* c : Parent()->Children())
            if (c != this && c->Kind() == ControlKind::RadioButton && static_cast<RadioButton*>(c)->checked_)
                losers.push_back(static_cast<RadioButton*>(c));
    checked_ = true;
    // Every state is updated before any handler runs, so a loser's OnChange already sees the
    // winner checked.
    for (RadioButton* r : losers) r->checked_ = false;
    Changed();
    for (RadioButton* r : losers)
        if (r->OnChange) r->OnChange(*r);
    if (OnChange) OnChange(*this);
}

void UpDown::SetPosition(int v) {
    v = std::clamp(v, min, max);
    if (position_ == v) return;
    position_ = v;
    Changed();
}

void UpDown::ArrowClick(bool up) {
    int next = position_ + (up ? increment : -increment);
    if (wrap) {
        // With min 0, max 100 and increment 1, stepping up from 100 gives 101 and wraps to 0;
        // without wrap, SetPosition clamps it to 100.
        if (next > max) next = min;
        if (next < min) next = max;
    }
    SetPosition(next);
    // OnClick runs even when the position did not move.
    if (OnClick) OnClick(*this);
}

void Memo::Clear() {
    lines_.clear();
    Changed();
}

void Memo::Add(std::string line) {
    lines_.push_back(std::move(line));
    Changed();
}

}  // namespace selvane::ui
