#pragma once
#include <windows.h>

#include <functional>
#include <map>

#include "platform/win32/Handles.h"

namespace selvane::ui::win32 {

// A never-shown top-level window that carries the timers and the tray icon's messages. Top-level rather
// than message-only, so that the tray menu can be put in front of it.
class HiddenWindow {
  public:
    static HiddenWindow& Instance();  // throws std::runtime_error when the window cannot be made
    HWND Handle() const { return hwnd_.Get(); }

    static constexpr UINT kTrayMessage = WM_APP + 1;

    UINT_PTR AddTimer(std::function<void()> onTick);
    void RemoveTimer(UINT_PTR id);
    // Tray callbacks arrive with the icon's id; the shell restarting asks every icon to add itself again.
    UINT AddTray(std::function<void(LPARAM)> onMessage, std::function<void()> onShellRestart);
    void RemoveTray(UINT id);

  private:
    HiddenWindow();
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    struct Tray {
        std::function<void(LPARAM)> onMessage;
        std::function<void()> onShellRestart;
    };
    platform::win32::UniqueHwnd hwnd_;
    UINT taskbarCreated_ = 0;
    UINT_PTR nextTimer_ = 1;
    UINT nextTray_ = 1;
    std::map<UINT_PTR, std::function<void()>> timers_;
    std::map<UINT, Tray> trays_;
};

}  // namespace selvane::ui::win32
