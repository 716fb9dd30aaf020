/*
 * Creates a top-down 32-bit DIB section with no colour table or file mapping, and returns its
 * owning handle along with, optionally, the address of its first pixel row.
 */
#include "ui/win32/Dib.h"

namespace selvane::ui::win32 {

platform::win32::UniqueHbitmap CreateDib32(int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* first = nullptr;
    platform::win32::UniqueHbitmap dib(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &first, nullptr, 0));
    // The pointer is reported only when the caller asked for it, because bits may be null.
    if (bits) *bits = first;
    return dib;
}

}  // namespace selvane::ui::win32
