#include "ui/win32/Win32Timer.h"

#include "ui/win32/HiddenWindow.h"

namespace selvane::ui::win32 {

Win32TimerPeer::Win32TimerPeer(Timer& timer)
    : timer_(timer), id_(HiddenWindow::Instance().AddTimer([this] { timer_.Fire(); })) {}

Win32TimerPeer::~Win32TimerPeer() {
    HiddenWindow::Instance().RemoveTimer(id_);
}

void Win32TimerPeer::Update() {
    HWND hwnd = HiddenWindow::Instance().Handle();
    // SetTimer on the same id restarts the count, as changing a running timer's interval does.
    if (timer_.Enabled() && timer_.Interval() > 0)
        SetTimer(hwnd, id_, static_cast<UINT>(timer_.Interval()), nullptr);
    else
        KillTimer(hwnd, id_);
}

}  // namespace selvane::ui::win32
