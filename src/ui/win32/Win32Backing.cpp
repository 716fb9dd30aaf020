/*
 * Realises the Backing with Win32. The constructor makes 32- and 16-pixel program icons, registers
 * the form class, forces the hidden window into existence and installs itself, while the
 * destructor uninstalls it. Form peers share one font cache, tray peers share the small icon, and
 * RunMessageLoop shows the main form and pumps messages until WM_QUIT.
 */
#include "ui/win32/Win32Backing.h"

#include <windows.h>

#include "platform/win32/Utf.h"
#include "ui/Form.h"
#include "ui/win32/ArtPainter.h"
#include "ui/win32/HiddenWindow.h"
#include "ui/win32/Win32FormPeer.h"
#include "ui/win32/Win32Timer.h"
#include "ui/win32/Win32Tray.h"

namespace selvane::ui::win32 {

Win32Backing::Win32Backing(std::string applicationTitle)
    : title_(std::move(applicationTitle)),
      bigIcon_(CreateProgramIcon(32)),
      smallIcon_(CreateProgramIcon(16)) {
    Win32FormPeer::RegisterFormClass(bigIcon_.Get(), smallIcon_.Get());
    // Creating the hidden window here makes its failure throw from this constructor instead of at
    // first use.
    HiddenWindow::Instance();
    SetBacking(this);
}

Win32Backing::~Win32Backing() {
    UninstallBacking(this);
}

std::unique_ptr<FormPeer> Win32Backing::CreateFormPeer(Form& form) {
    return std::make_unique<Win32FormPeer>(form, fonts_);
}

std::unique_ptr<TimerPeer> Win32Backing::CreateTimerPeer(Timer& timer) {
    return std::make_unique<Win32TimerPeer>(timer);
}

std::unique_ptr<TrayPeer> Win32Backing::CreateTrayPeer(TrayIcon& tray) {
    return std::make_unique<Win32TrayPeer>(tray, smallIcon_.Get());  // the backing outlives its peers
}

void Win32Backing::RunMessageLoop(Form& mainForm) {
    mainForm.Realize();
    mainForm.Show();
    MSG msg;
    // GetMessageW returns 0 for WM_QUIT and -1 on error, and either ends the loop.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void Win32Backing::Quit() {
    // WM_QUIT is posted to this thread's queue, so RunMessageLoop returns once the messages before
    // it are handled.
    PostQuitMessage(0);
}

void Win32Backing::ShowErrorBox(const std::string& message) {
    win32::ShowErrorBox(title_, message);
}

void ShowErrorBox(const std::string& title, const std::string& message) {
    // Top-most, so that it is not hidden behind the main window, which stays above all others.
    MessageBoxW(nullptr, platform::win32::Widen(message).c_str(), platform::win32::Widen(title).c_str(),
                MB_OK | MB_ICONERROR | MB_TOPMOST);
}

}  // namespace selvane::ui::win32
