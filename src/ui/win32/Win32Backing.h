#pragma once
#include <string>

#include "platform/win32/Handles.h"
#include "ui/Backing.h"
#include "ui/win32/Fonts.h"

namespace selvane::ui::win32 {

// The widget layer realised with real windows. Constructing it installs it as the current backing; it
// throws std::runtime_error when the window classes or the hidden window cannot be made.
class Win32Backing : public Backing {
  public:
    explicit Win32Backing(std::string applicationTitle = "Selvane");
    ~Win32Backing() override;
    Win32Backing(const Win32Backing&) = delete;
    Win32Backing& operator=(const Win32Backing&) = delete;

    std::unique_ptr<FormPeer> CreateFormPeer(Form& form) override;
    std::unique_ptr<TimerPeer> CreateTimerPeer(Timer& timer) override;
    std::unique_ptr<TrayPeer> CreateTrayPeer(TrayIcon& tray) override;
    void RunMessageLoop(Form& mainForm) override;
    void Quit() override;
    // The standard error box: the message with the error icon, captioned with the application's title.
    void ShowErrorBox(const std::string& message) override;

  private:
    std::string title_;
    FontCache fonts_;
    platform::win32::UniqueHicon bigIcon_, smallIcon_;
};

// The standard error box, also for the failures before a backing exists.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace selvane::ui::win32
