#pragma once
// Drawing helpers for the painted artwork: a canvas that maps a
// 100 by 100 unit square onto the target rectangle, so every picture stretches to whatever size it gets.
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "artwork/Artwork.h"
#include "platform/win32/Handles.h"

namespace selvane::ui::win32 {

using platform::win32::ClippedDc;
using platform::win32::SavedDcState;
using platform::win32::SelectedObject;
using platform::win32::UniqueHbitmap;
using platform::win32::UniqueHbrush;
using platform::win32::UniqueHfont;
using platform::win32::UniqueHpen;
using platform::win32::UniqueHrgn;
using platform::win32::UniqueMemoryDc;

COLORREF ToColorRef(artwork::Rgb c);

struct UnitPoint {
    double x, y;
};

class Canvas {
  public:
    Canvas(HDC dc, const RECT& rect) : dc_(dc), rect_(rect) {}
    HDC Dc() const { return dc_; }

    int X(double u) const;
    int Y(double u) const;
    RECT Box(double left, double top, double right, double bottom) const;
    // A length in units, measured on the shorter side (radii, line widths).
    int Len(double u) const;

    void Fill(double left, double top, double right, double bottom, artwork::Rgb c) const;
    void RoundBox(double left, double top, double right, double bottom, double radius, artwork::Rgb c) const;
    void OutlineRoundBox(double left, double top, double right, double bottom, double radius, double width,
                         artwork::Rgb c) const;
    void Ellipse(double left, double top, double right, double bottom, artwork::Rgb c) const;
    void Ring(double left, double top, double right, double bottom, double width, artwork::Rgb c) const;
    void Polygon(std::initializer_list<UnitPoint> points, artwork::Rgb c) const;
    void Polygon(const std::vector<UnitPoint>& points, artwork::Rgb c) const;
    // A straight bar of the given width from one point to another.
    void Bar(UnitPoint from, UnitPoint to, double width, artwork::Rgb c) const;
    // Bold text on one line, as large as fits the box.
    void Text(const std::string& utf8, double left, double top, double right, double bottom, artwork::Rgb c,
              const wchar_t* face = L"Arial") const;

    // Limits drawing to a rounded box or an ellipse until the returned guard ends.
    ClippedDc ClipRoundBox(double left, double top, double right, double bottom, double radius) const;
    ClippedDc ClipEllipse(double left, double top, double right, double bottom) const;

    // A canvas on a part of this one, for drawing a picture inside a picture (a flag inside a tile).
    Canvas Sub(double left, double top, double right, double bottom) const {
        return Canvas(dc_, Box(left, top, right, bottom));
    }

  private:
    HDC dc_;
    RECT rect_;
};

// The parts of the artwork, drawn on a canvas that covers the whole picture.
void PaintFlag(const Canvas& canvas, artwork::Flag flag);
void PaintGlyph(const Canvas& canvas, artwork::Glyph glyph, artwork::Rgb foreground, artwork::Rgb background);

}  // namespace selvane::ui::win32
