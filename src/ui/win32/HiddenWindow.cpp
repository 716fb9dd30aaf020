/*
 * A single hidden window routes timer ticks, tray-icon messages and the shell-restart broadcast to
 * std::function callbacks kept in maps keyed by id. The instance is stored in the window's user
 * data only after creation, so messages before that go to DefWindowProcW. Ids count up from 1 and
 * are never reused.
 */
#include "ui/win32/HiddenWindow.h"

#include "ui/Backing.h"
#include "ui/win32/WindowClass.h"

namespace selvane::ui::win32 {
namespace {
constexpr wchar_t kClassName[] = L"SelvaneHidden";
}

HiddenWindow& HiddenWindow::Instance() {
    // A function-local static is built on the first call. If the constructor throws, it is left
    // unbuilt, and the next call tries again.
    static HiddenWindow window;
    return window;
}

HiddenWindow::HiddenWindow() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClassName;
    RegisterWindowClass(wc);
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    hwnd_.Reset(CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"Selvane", WS_POPUP, 0, 0, 0, 0, nullptr,
                                nullptr, wc.hInstance, nullptr));
    if (!hwnd_) ThrowLastError("Cannot create the hidden window");
    SetWindowLongPtrW(hwnd_.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// Only an id is allocated and the callback stored here, and no system timer is started.
UINT_PTR HiddenWindow::AddTimer(std::function<void()> onTick) {
    UINT_PTR id = nextTimer_++;
    timers_[id] = std::move(onTick);
    return id;
}

// The system timer for the id is killed as well as the callback dropped, so no stray WM_TIMER
// finds it afterwards.
void HiddenWindow::RemoveTimer(UINT_PTR id) {
    KillTimer(hwnd_.Get(), id);
    timers_.erase(id);
}

UINT HiddenWindow::AddTray(std::function<void(LPARAM)> onMessage, std::function<void()> onShellRestart) {
    UINT id = nextTray_++;
    trays_[id] = {std::move(onMessage), std::move(onShellRestart)};
    return id;
}

void HiddenWindow::RemoveTray(UINT id) {
    trays_.erase(id);
}

LRESULT CALLBACK HiddenWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    try {
        return OnMessage(hwnd, message, wParam, lParam);
    } catch (...) {
        // Nothing may leave a window procedure: the system's code that called it cannot unwind.
        ReportCurrentException();
        return 0;
    }
}

LRESULT HiddenWindow::OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<HiddenWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self) {
        if (message == WM_TIMER) {
            auto it = self->timers_.find(wParam);
            if (it != self->timers_.end()) {
                // The tick may stop or delete its own timer: keep the handler alive while it runs.
                auto onTick = it->second;
                onTick();
            }
            return 0;
        }
        if (message == kTrayMessage) {
            auto it = self->trays_.find(static_cast<UINT>(wParam));
            if (it != self->trays_.end()) {
                // The callback is copied for the same reason as the timer's, so it survives if it
                // removes its own tray.
                auto onMessage = it->second.onMessage;
                onMessage(lParam);
            }
            return 0;
        }
        if (message == self->taskbarCreated_ && message != 0) {
            for (auto& [id, tray] : self->trays_) tray.onShellRestart();
            return 0;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace selvane::ui::win32
