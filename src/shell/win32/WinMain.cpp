// The program's entry on Windows: installs the Win32 implementations and runs the main routine.
#include <windows.h>
// (commctrl.h needs the types of windows.h)
#include <commctrl.h>

#include "handoff/win32/Win32Desktop.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32System.h"
#include "shell/MainRoutine.h"
#include "shell/TForm1.h"
#include "ui/win32/Win32Backing.h"

namespace {

// The shell's "open" is owned by the main window, which exists only once the main routine created it.
class MainWindowDesktop : public selvane::handoff::win32::Win32Desktop {
  public:
    using Win32Desktop::Win32Desktop;
    void ShellOpen(const std::string& address) override {
        if (selvane::Form1 && selvane::Form1->Peer()) SetOwnerWindow(selvane::Form1->Peer()->NativeHandle());
        Win32Desktop::ShellOpen(address);
    }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace selvane;
    platform::win32::Win32System system;
    platform::SetSystem(&system);
    platform::win32::Win32Registry registry;
    platform::SetRegistry(&registry);

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    ui::win32::Win32Backing backing("Selvane");

    MainWindowDesktop desktop(system);
    return MainRoutine(desktop);
}
