#pragma once
#include <string>
#include <vector>

#include "ui/Control.h"

namespace selvane::ui {

class Panel : public Control {
  public:
    explicit Panel(std::string name) : Control(ControlKind::Panel, std::move(name)) {}
    bool border = false;  // single-line border
};

class GroupBox : public Control {
  public:
    explicit GroupBox(std::string name) : Control(ControlKind::GroupBox, std::move(name)) {}
};

// How a picture draws its artwork.
struct PictureStyle {
    bool stretch = false;
    bool center = false;
    bool autoSize = false;
    bool transparent = false;
};

class Image : public Control {
  public:
    explicit Image(std::string name) : Control(ControlKind::Image, std::move(name)) {}
    // Artwork key (see artwork/); the hover swaps copy another picture's key.
    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string key);
    PictureStyle style;

  private:
    std::string picture_;
};

class Label : public Control {
  public:
    explicit Label(std::string name) : Control(ControlKind::Label, std::move(name)) {}
};

class CheckBox : public Control {
  public:
    explicit CheckBox(std::string name) : Control(ControlKind::CheckBox, std::move(name)) {}
    bool Checked() const { return checked_; }
    void SetChecked(bool v);  // OnChange runs only on a real change

  private:
    bool checked_ = false;
};

class RadioButton : public Control {
  public:
    explicit RadioButton(std::string name) : Control(ControlKind::RadioButton, std::move(name)) {}
    bool Checked() const { return checked_; }
    // Checking one unchecks its checked siblings first (their OnChange runs first), then runs its own.
    void SetChecked(bool v);
    // The design state, set without any handler running (used while the window is being built).
    void InitChecked(bool v) { checked_ = v; }

  private:
    bool checked_ = false;
};

class UpDown : public Control {
  public:
    explicit UpDown(std::string name) : Control(ControlKind::UpDown, std::move(name)) {}
    int min = 0, max = 100, increment = 1;
    bool wrap = false;
    int Position() const { return position_; }
    void SetPosition(int v);  // kept within min..max
    // An arrow pressed by the user: moves by the increment, then runs OnClick.
    void ArrowClick(bool up);

  private:
    int position_ = 0;
};

class Button : public Control {
  public:
    explicit Button(std::string name) : Control(ControlKind::Button, std::move(name)) {}
};

class Edit : public Control {
  public:
    explicit Edit(std::string name) : Control(ControlKind::Edit, std::move(name)) {}
    const std::string& Text() const { return Caption(); }
    void SetText(std::string v) { SetCaption(std::move(v)); }
};

class Memo : public Control {
  public:
    explicit Memo(std::string name) : Control(ControlKind::Memo, std::move(name)) {}
    const std::vector<std::string>& Lines() const { return lines_; }
    void Clear();
    void Add(std::string line);

  private:
    std::vector<std::string> lines_;
};

}  // namespace selvane::ui
