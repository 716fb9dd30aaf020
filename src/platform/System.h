#pragma once
// The operating system as the main window's logic needs it. Win32: platform/win32/Win32System.cpp.
#include <cstdint>
#include <string>

namespace selvane::platform {

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

struct Date {
    int year = 0;   // four digits
    int month = 0;  // 1..12
    int day = 0;    // 1..31
};

class System {
  public:
    virtual ~System() = default;
    virtual bool DirectoryExists(const std::string& path) = 0;
    virtual bool FileExists(const std::string& path) = 0;  // relative paths: the current directory
    virtual std::string ExePath() = 0;                     // the program's own full path
    virtual Date Today() = 0;
    virtual ScreenPoint CursorPos() = 0;
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    // The shell's "open" verb with the given owner window (may be null); the result is not reported.
    virtual void ShellOpen(void* ownerWindow, const std::string& target) = 0;
    virtual std::int16_t AsyncKeyState(int virtualKey) = 0;
    // The active keyboard layout's scan code of a virtual key (MapVirtualKeyA, mode 0); the one wrapper of
    // that call, also used by the keystroke sender.
    virtual unsigned MapVirtualKeyToScanCode(unsigned virtualKey) = 0;
    virtual std::string KeyNameText(long keyMessageParam) = 0;  // at most 31 characters
    // The keyboard layout of the calling thread, which the two look-ups above answer from: while it stays
    // the same, so do their answers. A cheap query, fit for every tick.
    virtual std::uintptr_t KeyboardLayout() = 0;
};

// The system in use (platform/Current.cpp); std::logic_error until one is installed.
System& CurrentSystem();
void SetSystem(System* system);

}  // namespace selvane::platform
