/*
 * Answers the System interface with direct Win32 calls, converting paths and text between UTF-8
 * and UTF-16 at each call.
 */
#include "platform/win32/Win32System.h"

#include <windows.h>

#include "platform/win32/ShellOpen.h"
#include "platform/win32/Utf.h"

namespace selvane::platform::win32 {

bool Win32System::DirectoryExists(const std::string& path) {
    DWORD a = GetFileAttributesW(Widen(path).c_str());
    // A path whose attributes cannot be read counts as neither a directory nor a file.
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32System::FileExists(const std::string& path) {
    DWORD a = GetFileAttributesW(Widen(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

std::string Win32System::ExePath() {
    // 32768 wide characters cover the longest extended path; the buffer is then cut to the count
    // the call returns.
    std::wstring buffer(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    buffer.resize(n);
    return Narrow(buffer);
}

Date Win32System::Today() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay};
}

ScreenPoint Win32System::CursorPos() {
    POINT p{};
    GetCursorPos(&p);
    return {p.x, p.y};
}

int Win32System::ScreenWidth() {
    return GetSystemMetrics(SM_CXSCREEN);
}
int Win32System::ScreenHeight() {
    return GetSystemMetrics(SM_CYSCREEN);
}

void Win32System::ShellOpen(void* ownerWindow, const std::string& target) {
    win32::ShellOpen(ownerWindow, target);
}

std::int16_t Win32System::AsyncKeyState(int virtualKey) {
    return GetAsyncKeyState(virtualKey);
}

unsigned Win32System::MapVirtualKeyToScanCode(unsigned virtualKey) {
    // Gives 0 when the layout has no scan code for the key.
    return MapVirtualKeyA(virtualKey, 0);
}

std::string Win32System::KeyNameText(long keyMessageParam) {
    char name[32] = {};
    // The count excludes the terminating zero; a failing call gives 0, so the name is empty.
    int n = GetKeyNameTextA(keyMessageParam, name, sizeof name);
    return std::string(name, n > 0 ? n : 0);
}

std::uintptr_t Win32System::KeyboardLayout() {
    // Thread 0 means the calling thread; the layout handle becomes a plain number that can be
    // compared from tick to tick.
    return reinterpret_cast<std::uintptr_t>(GetKeyboardLayout(0));
}

}  // namespace selvane::platform::win32
