#pragma once
#include <windows.h>

#include "platform/win32/Handles.h"
#include "ui/Tray.h"

namespace selvane::ui::win32 {

// The notification-area icon; its right button opens the popup menu at the pointer.
class Win32TrayPeer : public TrayPeer {
  public:
    // icon: shown in the notification area; it stays the caller's and must outlive the peer.
    Win32TrayPeer(TrayIcon& tray, HICON icon);
    ~Win32TrayPeer() override;
    void Update() override;

  private:
    void Add();
    void Remove();
    void OnMessage(LPARAM lParam);
    void ShowMenu();

    TrayIcon& tray_;
    UINT id_;
    HICON icon_;
    bool added_ = false;
};

}  // namespace selvane::ui::win32
