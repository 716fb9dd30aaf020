#pragma once
#include <windows.h>

#include "ui/Timer.h"

namespace selvane::ui::win32 {

// A Timer as a SetTimer of the hidden window; WM_TIMER ticks it through the framework's dispatch.
class Win32TimerPeer : public TimerPeer {
  public:
    explicit Win32TimerPeer(Timer& timer);
    ~Win32TimerPeer() override;
    void Update() override;

  private:
    Timer& timer_;
    UINT_PTR id_;
};

}  // namespace selvane::ui::win32
