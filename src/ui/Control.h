#pragma once
// The widget layer: a tree of controls that keeps the state the handlers read and write, with the event
// convention the handlers rely on.
//
// Event convention (what a picture receives for each gesture; MouseDispatcher produces it):
//   left click         MouseDown(left), Click (only when released over the same control), MouseUp
//   right click        MouseDown(right), MouseUp                      (no Click)
//   left double click  MouseDown, Click, MouseUp, MouseDown(doubleClick), DblClick, MouseUp
//   right double click MouseDown, MouseUp, MouseDown(doubleClick), MouseUp (no DblClick)
// A left release over a control that took no left press of its own (the press went to another window, or
// was a right press) gives MouseUp alone. After a press the control holds the mouse until every button is
// up, so its MouseUp runs wherever the pointer is. Check boxes and radio buttons report every real change of
// their state through OnChange, whoever made it; when the check moves within a group the loser's OnChange
// runs before the winner's.
//
// Only the forms, timers and the tray icon have native peers (see Backing.h); every other control is
// windowless and painted by its form's peer, so nothing here knows about window handles.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Types.h"

namespace selvane::ui {

class Form;

enum class ControlKind {
    Form,
    Panel,
    GroupBox,
    Image,
    Label,
    CheckBox,
    RadioButton,
    UpDown,
    Button,
    Edit,
    Memo
};

class Control {
  public:
    using Handler = std::function<void(Control& sender)>;
    using MouseHandler = std::function<void(Control& sender, MouseButton, ShiftState, int x, int y)>;
    using MoveHandler = std::function<void(Control& sender, ShiftState, int x, int y)>;

    Control(ControlKind kind, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    ControlKind Kind() const { return kind_; }
    // Pictures and labels are drawn on their parent's surface, below every windowed sibling.
    bool IsWindowed() const { return kind_ != ControlKind::Image && kind_ != ControlKind::Label; }

    Control* Parent() const { return parent_; }
    void SetParent(Control* parent);  // appends at the top of the siblings of its kind
    // Children in paint order: graphic controls first, then windowed ones, each in design order.
    const std::vector<Control*>& Children() const { return children_; }
    void SendToBack();  // beneath its siblings of the same kind, as the framework's SendToBack does
    Form* OwnerForm();

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width; }
    int Height() const { return bounds_.height; }
    Rect Bounds() const { return bounds_; }
    virtual void SetLeft(int v);
    virtual void SetTop(int v);
    virtual void SetWidth(int v);
    virtual void SetHeight(int v);
    void SetBounds(int left, int top, int width, int height);
    // Top-left corner in the client coordinates of the owning form.
    Point FormOrigin() const;
    // Where its children's coordinates start within it: a group box keeps its frame and caption band out
    // of its client area, as the native group box does; every other control starts at its corner.
    Point ClientOffset() const;
    // Visible and every parent visible.
    bool Showing() const;

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v);
    const std::string& Hint() const { return hint_; }
    void SetHint(std::string v);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v);
    void SetFont(Font f);
    Font EffectiveFont() const;  // its own, else its parent's
    Colour GetColour() const { return colour_; }
    void SetColour(Colour c);

    MouseHandler OnMouseDown, OnMouseUp;
    MoveHandler OnMouseMove;
    Handler OnClick, OnDblClick, OnMouseEnter, OnMouseLeave, OnChange;

  protected:
    void Changed();  // something visible changed: the form repaints

  private:
    ControlKind kind_;
    std::string name_;
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    Rect bounds_;
    bool visible_ = true;
    std::string caption_, hint_;
    bool showHint_ = false;
    Font font_;
    Colour colour_ = kDefaultColour;
};

}  // namespace selvane::ui
