#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "ui/Backing.h"
#include "ui/Control.h"
#include "ui/MouseDispatcher.h"

namespace selvane::ui {

enum class Placement { Designed, DesktopCenter, ScreenCenter };

struct FormStyle {
    bool borderless = false;
    bool stayOnTop = false;
    bool noActivate = false;      // never takes the focus: the application in front keeps its selection
    bool colourKeyWhite = false;  // layered, white fully transparent
};

// A top-level window. Its Left/Top are screen coordinates; its children's are client coordinates.
// A form owns every control whose parent chain ends at it.
class Form : public Control {
  public:
    explicit Form(std::string name);
    ~Form() override;

    FormStyle style;
    Placement placement = Placement::Designed;

    // A name is unique within the form: adding one that exists throws std::logic_error.
    template <class T>
    T& Add(std::string name, Control* parent) {
        auto owned = std::make_unique<T>(std::move(name));
        T& ref = *owned;
        Adopt(std::move(owned), parent ? parent : this);
        return ref;
    }
    // Null when the form has no control of that name.
    Control* Find(const std::string& name) const;
    // True when the form or any of its controls has a hint text (shown or not).
    bool HasHint() const;
    // The control of that name as a T; throws std::logic_error when there is none or it is of another kind.
    template <class T = Control>
    T& Get(const std::string& name) const {
        auto* control = dynamic_cast<T*>(&Require(name));
        if (!control) throw std::logic_error("control " + name + " of " + Name() + " is of another kind");
        return *control;
    }

    void SetLeft(int v) override;
    void SetTop(int v) override;
    void SetWidth(int v) override;
    void SetHeight(int v) override;
    void SetVisible(bool v) override;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Closing the application's main form ends the message loop; any other form is only hidden.
    void Close();
    bool isMainForm = false;
    Handler OnClose;

    // Creates the native window through the current backing; before that the form is state only.
    void Realize();
    FormPeer* Peer() const { return peer_.get(); }
    void Repaint();

    MouseDispatcher& Mouse() { return mouse_; }

  private:
    void Adopt(std::unique_ptr<Control> control, Control* parent);
    Control& Require(const std::string& name) const;
    std::map<std::string, std::unique_ptr<Control>> owned_;
    std::unique_ptr<FormPeer> peer_;
    MouseDispatcher mouse_;
};

}  // namespace selvane::ui
