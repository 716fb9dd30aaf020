/*
 * Menu choices run item handlers through Dispatch. Tray visibility goes to the backing's peer once
 * Realize has created it.
 */
#include "ui/Tray.h"

namespace selvane::ui {

void PopupMenu::Choose(const std::string& itemName) {
    // Each item matching the name runs, duplicates included; no match does nothing.
    for (auto& item : items)
        if (item.name == itemName && item.onClick) Dispatch(item.onClick);
}

void TrayIcon::SetVisible(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    if (peer_) peer_->Update();
}

void TrayIcon::Realize() {
    if (!peer_) peer_ = CurrentBacking().CreateTrayPeer(*this);
    if (peer_) peer_->Update();
}

}  // namespace selvane::ui
