#pragma once
// The shell's "open" verb, the one call of ShellExecuteW: the hand-off's addresses and the start-up's
// pages and file go through it.
#include <string>

namespace selvane::platform::win32 {

// Opens the target (an address or a file, UTF-8) with the shell, owned by the given window (may be null),
// shown in the default way; the result is not reported.
void ShellOpen(void* ownerWindow, const std::string& target);

}  // namespace selvane::platform::win32
