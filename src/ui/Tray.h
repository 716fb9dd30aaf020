#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Backing.h"

namespace selvane::ui {

struct MenuItem {
    std::string name;
    std::string caption;
    std::function<void()> onClick;
};

struct PopupMenu {
    std::string name;
    std::vector<MenuItem> items;
    void Choose(const std::string& itemName);  // as if the user picked the item
};

// The notification-area icon; the right button opens its popup menu.
class TrayIcon {
  public:
    explicit TrayIcon(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    std::string iconPicture;  // artwork key
    PopupMenu* menu = nullptr;
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    void Realize();

  private:
    std::string name_;
    bool visible_ = false;
    std::unique_ptr<TrayPeer> peer_;
};

}  // namespace selvane::ui
