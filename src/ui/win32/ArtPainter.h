#pragma once
#include <windows.h>

#include <string>

namespace selvane::ui::win32 {

// Draws the artwork named by key into the rectangle.
void PaintArtwork(HDC dc, const RECT& rect, const std::string& key);

// The program icon as a native icon (tray, window class); the caller destroys it.
HICON CreateProgramIcon(int size);

}  // namespace selvane::ui::win32
