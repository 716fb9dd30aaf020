/*
 * Widens the UTF-8 target and hands it to ShellExecuteW with the "open" verb and empty parameters
 * and directory; the call's result is dropped.
 */
#include "platform/win32/ShellOpen.h"

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include "platform/win32/Utf.h"

namespace selvane::platform::win32 {

void ShellOpen(void* ownerWindow, const std::string& target) {
    ShellExecuteW(static_cast<HWND>(ownerWindow), L"open", Widen(target).c_str(), L"", L"", SW_SHOWDEFAULT);
}

}  // namespace selvane::platform::win32
