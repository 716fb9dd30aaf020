/*
 * Maps drawing calls given in units of a 100 by 100 square onto the pixels of the canvas rectangle
 * and draws them with GDI. Shapes convert their corners with X and Y and size radii and line
 * widths with Len on the shorter side. Each creates its brush, pen or font for the single call,
 * selected for as long as a guard lives. Text shrinks its font until the line fits, and the clip
 * helpers build regions in device units.
 */
#include "ui/win32/ArtCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/win32/Utf.h"

namespace selvane::ui::win32 {

COLORREF ToColorRef(artwork::Rgb c) {
    return RGB(c.r, c.g, c.b);
}

namespace {

// Brush and pen of one colour, selected for as long as the guard lives.
class Paint {
  public:
    Paint(HDC dc, artwork::Rgb c)
        : brush_(CreateSolidBrush(ToColorRef(c))),
          pen_(CreatePen(PS_SOLID, 1, ToColorRef(c))),
          selectBrush_(dc, brush_.Get()),
          selectPen_(dc, pen_.Get()) {}

  private:
    UniqueHbrush brush_;
    UniqueHpen pen_;
    // These guards are declared after the brush and pen, so they end first and the objects are no
    // longer selected when they are deleted.
    SelectedObject selectBrush_;
    SelectedObject selectPen_;
};

}  // namespace

// Example: a rectangle from left 10 to right 210 maps u = 25 to 10 + lround(25 * 200 / 100) = 60;
// Y does the same on the height.
int Canvas::X(double u) const {
    return rect_.left + static_cast<int>(std::lround(u * (rect_.right - rect_.left) / 100.0));
}

int Canvas::Y(double u) const {
    return rect_.top + static_cast<int>(std::lround(u * (rect_.bottom - rect_.top) / 100.0));
}

RECT Canvas::Box(double left, double top, double right, double bottom) const {
    return RECT{X(left), Y(top), X(right), Y(bottom)};
}

int Canvas::Len(double u) const {
    const int side = std::min(rect_.right - rect_.left, rect_.bottom - rect_.top);
    // Never below one pixel. On a 200 by 100 rectangle, u = 10 gives 10 pixels, and u = 0.3 gives
    // lround(0.3) = 0, raised to 1.
    return std::max(1, static_cast<int>(std::lround(u * side / 100.0)));
}

void Canvas::Fill(double left, double top, double right, double bottom, artwork::Rgb c) const {
    UniqueHbrush brush(CreateSolidBrush(ToColorRef(c)));
    RECT r = Box(left, top, right, bottom);
    FillRect(dc_, &r, brush.Get());
}

void Canvas::RoundBox(double left, double top, double right, double bottom, double radius,
                      artwork::Rgb c) const {
    Paint paint(dc_, c);
    RECT r = Box(left, top, right, bottom);
    // RoundRect takes the width and height of the corner ellipse, so the radius is doubled.
    const int d = 2 * Len(radius);
    ::RoundRect(dc_, r.left, r.top, r.right, r.bottom, d, d);
}

void Canvas::OutlineRoundBox(double left, double top, double right, double bottom, double radius,
                             double width, artwork::Rgb c) const {
    // PS_INSIDEFRAME keeps the stroke within the box, and the stock null brush leaves the inside
    // unpainted, so only the outline is drawn.
    UniqueHpen pen(CreatePen(PS_INSIDEFRAME, Len(width), ToColorRef(c)));
    SelectedObject selectPen(dc_, pen.Get());
    SelectedObject selectBrush(dc_, GetStockObject(NULL_BRUSH));
    RECT r = Box(left, top, right, bottom);
    const int d = 2 * Len(radius);
    ::RoundRect(dc_, r.left, r.top, r.right, r.bottom, d, d);
}

void Canvas::Ellipse(double left, double top, double right, double bottom, artwork::Rgb c) const {
    Paint paint(dc_, c);
    RECT r = Box(left, top, right, bottom);
    ::Ellipse(dc_, r.left, r.top, r.right, r.bottom);
}

void Canvas::Ring(double left, double top, double right, double bottom, double width, artwork::Rgb c) const {
    // Same pen and null brush as OutlineRoundBox, giving an elliptical outline whose width is
    // measured with Len.
    UniqueHpen pen(CreatePen(PS_INSIDEFRAME, Len(width), ToColorRef(c)));
    SelectedObject selectPen(dc_, pen.Get());
    SelectedObject selectBrush(dc_, GetStockObject(NULL_BRUSH));
    RECT r = Box(left, top, right, bottom);
    ::Ellipse(dc_, r.left, r.top, r.right, r.bottom);
}

void Canvas::Polygon(std::initializer_list<UnitPoint> points, artwork::Rgb c) const {
    Polygon(std::vector<UnitPoint>(points), c);
}

void Canvas::Polygon(const std::vector<UnitPoint>& points, artwork::Rgb c) const {
    std::vector<POINT> pts;
    pts.reserve(points.size());
    for (const UnitPoint& p : points) pts.push_back(POINT{X(p.x), Y(p.y)});
    Paint paint(dc_, c);
    ::Polygon(dc_, pts.data(), static_cast<int>(pts.size()));
}

void Canvas::Bar(UnitPoint from, UnitPoint to, double width, artwork::Rgb c) const {
    // The offset is worked out in pixels, so that a bar keeps its width on a stretched picture.
    const double x1 = X(from.x), y1 = Y(from.y), x2 = X(to.x), y2 = Y(to.y);
    const double length = std::hypot(x2 - x1, y2 - y1);
    // A zero-length bar has no direction for its normal, so nothing is drawn.
    if (length <= 0) return;
    const double half = Len(width) / 2.0;
    // Example: on a 200 by 100 rectangle at the origin, a bar from (0, 50) to (100, 50) runs from
    // (0, 50) to (200, 50) in pixels, length 200. Width 18 gives half 9, the normal (0, 9), and
    // corners at y 41 and 59.
    const double nx = -(y2 - y1) / length * half, ny = (x2 - x1) / length * half;
    POINT pts[4] = {{static_cast<LONG>(std::lround(x1 + nx)), static_cast<LONG>(std::lround(y1 + ny))},
                    {static_cast<LONG>(std::lround(x2 + nx)), static_cast<LONG>(std::lround(y2 + ny))},
                    {static_cast<LONG>(std::lround(x2 - nx)), static_cast<LONG>(std::lround(y2 - ny))},
                    {static_cast<LONG>(std::lround(x1 - nx)), static_cast<LONG>(std::lround(y1 - ny))}};
    Paint paint(dc_, c);
    ::Polygon(dc_, pts, 4);
}

void Canvas::Text(const std::string& utf8, double left, double top, double right, double bottom,
                  artwork::Rgb c, const wchar_t* face) const {
    // Empty text, or a box that rounds to no pixels, draws nothing.
    if (utf8.empty()) return;
    const std::wstring text = platform::win32::Widen(utf8);
    RECT box = Box(left, top, right, bottom);
    const int boxWidth = box.right - box.left, boxHeight = box.bottom - box.top;
    if (boxWidth <= 0 || boxHeight <= 0) return;
    // A bold Arial line is about 1.15 em high; start from the box height, then shrink to fit the width.
    int em = std::max(1, static_cast<int>(boxHeight / 1.15));
    for (int attempt = 0; attempt < 4; ++attempt) {
        // A negative height asks GDI for that character height rather than that cell height.
        UniqueHfont font(CreateFontW(-em, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                                     DEFAULT_PITCH, face));
        SelectedObject selectFont(dc_, font.Get());
        SIZE size{};
        GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
        // The size drops by at least one each try. The fourth pass, or em 1, draws at whatever
        // size it reached, and DT_NOCLIP lets a still-wide line run past the box.
        if (size.cx > boxWidth && em > 1 && attempt < 3) {
            // Example: a 60 pixel high box starts at em 52. If the line then measures 300 pixels
            // in a 200 pixel box, the next try is min(51, 52 * 200 / 300) = 34.
            em =
                std::max(1, std::min(em - 1, static_cast<int>(em * static_cast<double>(boxWidth) / size.cx)));
            continue;
        }
        // Background mode and text colour are put back after drawing, so later drawing on the same
        // DC is unaffected.
        const int oldMode = SetBkMode(dc_, TRANSPARENT);
        const COLORREF oldColour = SetTextColor(dc_, ToColorRef(c));
        DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &box,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        SetTextColor(dc_, oldColour);
        SetBkMode(dc_, oldMode);
        return;
    }
}

namespace {

// Clip regions are in device units; the DC may have its origin moved (a picture painted on its parent).
RECT DeviceBox(HDC dc, RECT r) {
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    LPtoDP(dc, corners, 2);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

}  // namespace

ClippedDc Canvas::ClipRoundBox(double left, double top, double right, double bottom, double radius) const {
    RECT r = DeviceBox(dc_, Box(left, top, right, bottom));
    // Doubled for the same reason as in RoundBox: the region takes the size of the corner ellipse.
    const int d = 2 * Len(radius);
    UniqueHrgn region(CreateRoundRectRgn(r.left, r.top, r.right, r.bottom, d, d));
    return ClippedDc(dc_, region.Get());
}

ClippedDc Canvas::ClipEllipse(double left, double top, double right, double bottom) const {
    RECT r = DeviceBox(dc_, Box(left, top, right, bottom));
    UniqueHrgn region(CreateEllipticRgn(r.left, r.top, r.right, r.bottom));
    return ClippedDc(dc_, region.Get());
}

}  // namespace selvane::ui::win32
