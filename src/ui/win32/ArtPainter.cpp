#include "ui/win32/ArtPainter.h"

namespace selvane::ui::win32 {

void PaintArtwork(HDC dc, const RECT& rect, const std::string&) {
    HBRUSH brush = CreateSolidBrush(RGB(200, 200, 200));
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

HICON CreateProgramIcon(int) { return LoadIcon(nullptr, IDI_APPLICATION); }

}  // namespace selvane::ui::win32
