// The program's entry on Windows: installs the Win32 implementations and runs the main routine. A program
// that cannot build its windows says why in the error box and ends.
#include <windows.h>
// (commctrl.h needs the types of windows.h)
#include <commctrl.h>

#include <exception>

#include "handoff/win32/Win32Desktop.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32System.h"
#include "shell/MainRoutine.h"
#include "ui/win32/Win32Backing.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace selvane;
    constexpr const char* kTitle = "Selvane";
    platform::win32::Win32System system;
    platform::SetSystem(&system);
    platform::win32::Win32Registry registry;
    platform::SetRegistry(&registry);

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    try {
        ui::win32::Win32Backing backing(kTitle);
        handoff::win32::Win32Desktop desktop(system);
        return MainRoutine(desktop);
    } catch (const std::exception& e) {
        ui::win32::ShowErrorBox(kTitle, e.what());
        return 1;
    }
}
