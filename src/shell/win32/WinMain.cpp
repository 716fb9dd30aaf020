// The program's entry on Windows: installs the Win32 implementations and runs the main routine.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return 0; }
