/*
 * Adapts the char16_t conversions to wstring by copying unit for unit, which the equal width
 * checked below allows.
 */
#include "platform/win32/Utf.h"

#include "platform/Utf16.h"

namespace selvane::platform::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the Windows API's text is UTF-16");

std::wstring Widen(const std::string& utf8) {
    const std::u16string utf16 = Utf8ToUtf16(utf8);
    return std::wstring(utf16.begin(), utf16.end());
}

std::string Narrow(const std::wstring& utf16) {
    return Utf16ToUtf8(std::u16string(utf16.begin(), utf16.end()));
}

}  // namespace selvane::platform::win32
