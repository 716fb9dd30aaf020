#pragma once
// An off-screen 32-bit bitmap whose pixels live in their own virtual memory. Under Wine a compatible
// bitmap's pixels come from the C heap instead, and the heap keeps a freed full-window bitmap for good.
#include <windows.h>

#include "platform/win32/Handles.h"

namespace selvane::ui::win32 {

// Top-down, 32 bits a pixel; bits (if given) receives the first row. Empty when the system has no room.
platform::win32::UniqueHbitmap CreateDib32(int width, int height, void** bits = nullptr);

}  // namespace selvane::ui::win32
