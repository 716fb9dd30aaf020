/*
 * Registers window classes and turns their failures into std::runtime_error messages that carry
 * the system's error code.
 */
#include "ui/win32/WindowClass.h"

#include <stdexcept>

#include "platform/win32/Utf.h"

namespace selvane::ui::win32 {

void ThrowLastError(const std::string& what) {
    throw std::runtime_error(what + " (error " + std::to_string(GetLastError()) + ").");
}

void RegisterWindowClass(const WNDCLASSEXW& windowClass) {
    // A class that already exists counts as success, so registering the same class twice never
    // throws.
    if (RegisterClassExW(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS) return;
    ThrowLastError("Cannot register the window class " + platform::win32::Narrow(windowClass.lpszClassName));
}

}  // namespace selvane::ui::win32
