// The program's entry on Windows: installs the Win32 implementations and runs the main routine.
#include <windows.h>
// (commctrl.h needs the types of windows.h)
#include <commctrl.h>

#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32System.h"
#include "shell/MainRoutine.h"
#include "shell/win32/LocalDesktop.h"
#include "ui/win32/Win32Backing.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace selvane;
    platform::win32::Win32System system;
    platform::SetSystem(&system);
    platform::win32::Win32Registry registry;
    platform::SetRegistry(&registry);

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    ui::win32::Win32Backing backing("Selvane");

    shell::win32::LocalDesktop desktop;
    return MainRoutine(desktop);
}
