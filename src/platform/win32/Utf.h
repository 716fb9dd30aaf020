#pragma once
#include <string>

namespace selvane::platform::win32 {

// UTF-8 inside the program, UTF-16 at the API, without loss either way (platform/Utf16.h).
std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);

}  // namespace selvane::platform::win32
