#pragma once
#include <windows.h>

#include "platform/win32/Handles.h"
#include "ui/Tray.h"

namespace selvane::ui::win32 {

// The notification-area icon; its right button opens the popup menu at the pointer.
class Win32TrayPeer : public TrayPeer {
  public:
    explicit Win32TrayPeer(TrayIcon& tray);
    ~Win32TrayPeer() override;
    void Update() override;

  private:
    void Add();
    void Remove();
    void OnMessage(LPARAM lParam);
    void ShowMenu();

    TrayIcon& tray_;
    UINT id_;
    platform::win32::UniqueHicon icon_;
    bool added_ = false;
};

}  // namespace selvane::ui::win32
