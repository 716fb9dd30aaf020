#pragma once
// UTF-8 inside the program, UTF-16 at the system's text interfaces. The conversion loses nothing: a
// UTF-16 unit that is half of no pair (text from another program may hold one) is written as the
// three-byte sequence of its own value, the generalised UTF-8 known as WTF-8, and comes back as that unit.
// Well-formed text gives plain UTF-8. A clipboard read and put back is so the same text, unit for unit.
#include <string>

namespace selvane::platform {

std::string Utf16ToUtf8(const std::u16string& utf16);
// Bytes that are no sequence of the above become U+FFFD, one for each such byte.
std::u16string Utf8ToUtf16(const std::string& utf8);

}  // namespace selvane::platform
