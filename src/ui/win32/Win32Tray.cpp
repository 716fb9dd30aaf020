/*
 * Shows a TrayIcon as a notification-area icon owned by the shared hidden window, and opens its
 * menu at the pointer on a right-button release. The constructor registers two callbacks with the
 * hidden window: one gets the icon's callback messages, and the other clears added_ and calls
 * Update so the icon is added again if the tray is visible. Update adds or removes the icon to
 * match visibility. added_ keeps Add and Remove from repeating, and a chosen menu item runs its
 * onClick through Dispatch.
 */
#include "ui/win32/Win32Tray.h"

#include <shellapi.h>

#include "platform/win32/Utf.h"
#include "ui/win32/HiddenWindow.h"

namespace selvane::ui::win32 {
namespace {

// The shell identifies the icon by the hidden window's handle plus uID, so Add and Remove must
// both build their data here with the same id.
NOTIFYICONDATAW IconData(UINT id) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = HiddenWindow::Instance().Handle();
    data.uID = id;
    return data;
}

}  // namespace

Win32TrayPeer::Win32TrayPeer(TrayIcon& tray, HICON icon)
    : tray_(tray),
      id_(HiddenWindow::Instance().AddTray([this](LPARAM l) { OnMessage(l); },
                                           [this] {
                                               added_ = false;
                                               Update();
                                           })),
      icon_(icon) {}

Win32TrayPeer::~Win32TrayPeer() {
    Remove();
    HiddenWindow::Instance().RemoveTray(id_);
}

void Win32TrayPeer::Update() {
    if (tray_.Visible())
        Add();
    else
        Remove();
}

void Win32TrayPeer::Add() {
    if (added_) return;
    NOTIFYICONDATAW data = IconData(id_);
    data.uFlags = NIF_MESSAGE | NIF_ICON;
    data.uCallbackMessage = HiddenWindow::kTrayMessage;
    data.hIcon = icon_;
    // added_ becomes true only when the shell accepts the icon, so a failed add is tried again on
    // the next Update.
    added_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
}

void Win32TrayPeer::Remove() {
    if (!added_) return;
    NOTIFYICONDATAW data = IconData(id_);
    Shell_NotifyIconW(NIM_DELETE, &data);
    added_ = false;
}

void Win32TrayPeer::OnMessage(LPARAM lParam) {
    // Only the low word is read, which holds the mouse message the icon received.
    if (LOWORD(lParam) == WM_RBUTTONUP) ShowMenu();
}

void Win32TrayPeer::ShowMenu() {
    if (!tray_.menu || tray_.menu->items.empty()) return;
    platform::win32::UniqueHmenu menu(CreatePopupMenu());
    const auto& items = tray_.menu->items;
    // Command ids are the index plus one because TrackPopupMenu with TPM_RETURNCMD returns 0 when
    // nothing was chosen; the third item returns 3.
    for (size_t i = 0; i < items.size(); ++i)
        AppendMenuW(menu.Get(), MF_STRING, i + 1, platform::win32::Widen(items[i].caption).c_str());
    POINT at{};
    GetCursorPos(&at);
    HWND owner = HiddenWindow::Instance().Handle();
    // Without the owner in front the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(owner);
    UINT chosen = TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0,
                                 owner, nullptr);
    // An empty message to the owner after the menu closes is the usual step that keeps the next
    // tray menu working.
    PostMessageW(owner, WM_NULL, 0, 0);
    if (chosen == 0 || chosen > tray_.menu->items.size()) return;
    // The handler is copied out of the menu item before Dispatch runs it.
    auto onClick = tray_.menu->items[chosen - 1].onClick;
    if (onClick) Dispatch(onClick);
}

}  // namespace selvane::ui::win32
