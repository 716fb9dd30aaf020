#pragma once
// What a platform provides to the widget layer. The Win32 backing (ui/win32) realises forms as real
// windows; the headless backing keeps state only, so tests drive the same trees without any window.
#include <exception>
#include <memory>
#include <string>

namespace selvane::ui {

class Form;
class Timer;
class TrayIcon;

class FormPeer {
  public:
    virtual ~FormPeer() = default;
    virtual void BoundsChanged() = 0;  // left, top, width or height of the form
    virtual void VisibleChanged() = 0;
    virtual void Invalidate() = 0;  // a control changed: repaint
    virtual void SetMouseCapture(bool on) = 0;
    virtual void* NativeHandle() = 0;  // for the platform calls that need an owner window
};

class TimerPeer {
  public:
    virtual ~TimerPeer() = default;
    virtual void Update() = 0;  // interval or enabled changed
};

class TrayPeer {
  public:
    virtual ~TrayPeer() = default;
    virtual void Update() = 0;
};

class Backing {
  public:
    virtual ~Backing() = default;
    virtual std::unique_ptr<FormPeer> CreateFormPeer(Form& form) = 0;
    virtual std::unique_ptr<TimerPeer> CreateTimerPeer(Timer& timer) = 0;
    virtual std::unique_ptr<TrayPeer> CreateTrayPeer(TrayIcon& tray) = 0;
    virtual void RunMessageLoop(Form& mainForm) = 0;  // shows the main form first, returns when it closes
    virtual void Quit() = 0;
    virtual void ShowErrorBox(const std::string& message) = 0;
};

// The backing in use, installed by the program's entry (or a test); std::logic_error before that.
Backing& CurrentBacking();
void SetBacking(Backing* backing);
void UninstallBacking(const Backing* backing);  // when it is the one in use

// The message in the current backing's standard error box.
void ReportError(const std::string& message);
// Runs an event handler the way the framework's dispatch does: an error that leaves the handler is shown
// in the standard error box, and the program goes on.
template <class F>
void Dispatch(F&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ReportError(e.what());
    }
}
// Reports the exception being handled as Dispatch does, whatever its type; for the catch-all of a window
// procedure, which nothing may leave.
void ReportCurrentException() noexcept;

}  // namespace selvane::ui
