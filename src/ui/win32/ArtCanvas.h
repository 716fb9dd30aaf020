#pragma once
// Drawing helpers for the painted artwork: GDI objects with RAII guards, and a canvas that maps a
// 100 by 100 unit square onto the target rectangle, so every picture stretches to whatever size it gets.
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "artwork/Artwork.h"

namespace selvane::ui::win32 {

// Owns one GDI object (brush, pen, font, region, bitmap); move-only.
class GdiObject {
  public:
    explicit GdiObject(HGDIOBJ h = nullptr) : h_(h) {}
    GdiObject(GdiObject&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    GdiObject& operator=(GdiObject&& o) noexcept;
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    ~GdiObject();
    HGDIOBJ Get() const { return h_; }

  private:
    HGDIOBJ h_;
};

// Selects an object into a DC and puts the previous one back on exit; declare it after the object.
class SelectedObject {
  public:
    SelectedObject(HDC dc, HGDIOBJ h) : dc_(dc), old_(SelectObject(dc, h)) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() { SelectObject(dc_, old_); }

  private:
    HDC dc_;
    HGDIOBJ old_;
};

// Saves the DC state (clip region, modes, colours) and restores it on exit.
class SavedDc {
  public:
    explicit SavedDc(HDC dc) : dc_(dc), id_(SaveDC(dc)) {}
    // Also narrows the clip region to the given region (copied; the caller keeps it).
    SavedDc(HDC dc, HRGN clip) : SavedDc(dc) { ExtSelectClipRgn(dc, clip, RGN_AND); }
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;
    ~SavedDc() { RestoreDC(dc_, id_); }

  private:
    HDC dc_;
    int id_;
};

// A memory DC compatible with the screen, deleted on exit.
class MemoryDc {
  public:
    MemoryDc() : dc_(CreateCompatibleDC(nullptr)) {}
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    ~MemoryDc() {
        if (dc_) DeleteDC(dc_);
    }
    HDC Get() const { return dc_; }

  private:
    HDC dc_;
};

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
    SavedDc ClipRoundBox(double left, double top, double right, double bottom, double radius) const;
    SavedDc ClipEllipse(double left, double top, double right, double bottom) const;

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
