/*
 * Win32 implementation of the System interface, with no state of its own; each override in
 * Win32System.cpp makes one or a few API calls and converts text at the boundary.
 */
#pragma once
#include "platform/System.h"

namespace selvane::platform::win32 {

class Win32System : public System {
  public:
    bool DirectoryExists(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    std::string ExePath() override;
    Date Today() override;
    ScreenPoint CursorPos() override;
    int ScreenWidth() override;
    int ScreenHeight() override;
    void ShellOpen(void* ownerWindow, const std::string& target) override;
    std::int16_t AsyncKeyState(int virtualKey) override;
    unsigned MapVirtualKeyToScanCode(unsigned virtualKey) override;
    std::string KeyNameText(long keyMessageParam) override;
    std::uintptr_t KeyboardLayout() override;
};

}  // namespace selvane::platform::win32
