#pragma once
// Window class registration and creation failures, reported as errors the start-up shows.
#include <windows.h>

#include <string>

namespace selvane::ui::win32 {

// Throws std::runtime_error with what and the system's error code.
[[noreturn]] void ThrowLastError(const std::string& what);

// RegisterClassExW; a class this program registered before is fine (a second backing in the tests).
void RegisterWindowClass(const WNDCLASSEXW& windowClass);

}  // namespace selvane::ui::win32
