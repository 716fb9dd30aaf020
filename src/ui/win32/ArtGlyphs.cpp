// The toolbar's symbols: drawn in the foreground colour on a tile the caller has painted.
#include <cmath>

#include "ui/win32/ArtCanvas.h"

namespace selvane::ui::win32 {

using artwork::Glyph;
using artwork::Rgb;

namespace {

constexpr double kPi = 3.14159265358979323846;

void Move(const Canvas& c, Rgb fg) {
    // A cross of two bars with a triangle at each end, every apex pointing outward.
    c.Bar({22, 50}, {78, 50}, 9, fg);
    c.Bar({50, 22}, {50, 78}, 9, fg);
    c.Polygon({{50, 10}, {64, 26}, {36, 26}}, fg);
    c.Polygon({{50, 90}, {36, 74}, {64, 74}}, fg);
    c.Polygon({{10, 50}, {26, 36}, {26, 64}}, fg);
    c.Polygon({{90, 50}, {74, 64}, {74, 36}}, fg);
}

void Settings(const Canvas& c, Rgb fg, Rgb bg) {
    // A cog of eight square teeth around a wheel with a hole.
    std::vector<UnitPoint> cog;
    const int teeth = 8;
    // Each tooth adds four points: radius 29 at a ± 1.6 half, and radius 40 at a ± half, where
    // half = 0.45 pi / 8, about 10 degrees. Tooth 0 spans about -16 to 16 degrees.
    for (int i = 0; i < teeth; ++i) {
        const double a = 2 * kPi * i / teeth;
        const double half = kPi / teeth * 0.45;
        for (auto [angle, r] : {std::pair{a - half * 1.6, 29.0}, std::pair{a - half, 40.0},
                                std::pair{a + half, 40.0}, std::pair{a + half * 1.6, 29.0}})
            cog.push_back({50 + r * std::cos(angle), 50 + r * std::sin(angle)});
    }
    // Consecutive teeth join at radius 29, so the polygon is already solid. The wheel, and then
    // the hole in the background colour, are painted over it in this order.
    c.Polygon(cog, fg);
    c.Ellipse(22, 22, 78, 78, fg);
    c.Ellipse(38, 38, 62, 62, bg);
}

void Close(const Canvas& c, Rgb fg) {
    c.Bar({27, 27}, {73, 73}, 14, fg);
    c.Bar({73, 27}, {27, 73}, 14, fg);
}

// A key with its name under a symbol (End, Home, Page Up, Page Down).
void KeyLabel(const Canvas& c, const char* name, Rgb fg) {
    // Labels sit in the lower band, 56 to 88, leaving the upper part for each key's symbol.
    c.Text(name, 10, 56, 90, 88, fg);
}

void End(const Canvas& c, Rgb fg) {
    // An arrow pointing right into an upright stop bar; Home mirrors it to the left.
    c.Bar({18, 32}, {60, 32}, 8, fg);
    c.Polygon({{74, 32}, {58, 18}, {58, 46}}, fg);
    c.Bar({80, 14}, {80, 50}, 7, fg);
    KeyLabel(c, "End", fg);
}

void Home(const Canvas& c, Rgb fg) {
    c.Bar({40, 32}, {82, 32}, 8, fg);
    c.Polygon({{26, 32}, {42, 46}, {42, 18}}, fg);
    c.Bar({20, 14}, {20, 50}, 7, fg);
    KeyLabel(c, "Home", fg);
}

void Chevrons(const Canvas& c, bool up, Rgb fg) {
    for (double y : {14.0, 30.0}) {
        // Example: up with y = 14 gives tip 14 and base 30, an upward chevron. Down swaps them, so
        // the tip is at the bottom.
        const double tip = up ? y : y + 16, base = up ? y + 16 : y;
        c.Bar({30, base}, {50, tip}, 8, fg);
        c.Bar({50, tip}, {70, base}, 8, fg);
    }
}

void PageUp(const Canvas& c, Rgb fg) {
    Chevrons(c, true, fg);
    KeyLabel(c, "PgUp", fg);
}

void PageDown(const Canvas& c, Rgb fg) {
    Chevrons(c, false, fg);
    KeyLabel(c, "PgDn", fg);
}

void HomePage(const Canvas& c, Rgb fg, Rgb bg) {
    c.Polygon({{50, 14}, {88, 48}, {12, 48}}, fg);
    c.Fill(22, 46, 78, 86, fg);
    c.Fill(66, 20, 76, 40, fg);  // chimney
    // The door is painted in the background colour last, cutting it out of the house body.
    c.Fill(43, 60, 57, 86, bg);  // door
}

// A sheet with lines of text on it.
void Sheet(const Canvas& c, double left, double top, double right, double bottom, Rgb fg, Rgb bg) {
    c.Fill(left, top, right, bottom, fg);
    const double w = right - left;
    // Example: Copy's front sheet, 32 to 88, gets lines at 42, 52, 62 and 72, and 82 fails y < 82.
    // Each line is 4 units tall and inset by 18 percent of the width on each side.
    for (double y = top + 10; y < bottom - 6; y += 10)
        c.Fill(left + w * 0.18, y, right - w * 0.18, y + 4, bg);
}

void Copy(const Canvas& c, Rgb fg, Rgb bg) {
    c.Fill(16, 12, 58, 66, fg);
    // The back sheet is a foreground fill with a background fill 5 units inside it, which leaves a
    // frame. The front sheet then overlaps it.
    c.Fill(21, 17, 53, 61, bg);
    Sheet(c, 38, 32, 82, 88, fg, bg);
}

void Cut(const Canvas& c, Rgb fg) {
    c.Bar({30, 12}, {60, 64}, 8, fg);
    c.Bar({70, 12}, {40, 64}, 8, fg);
    // Two crossing blades above two ring handles.
    c.Ring(16, 58, 44, 88, 8, fg);
    c.Ring(56, 58, 84, 88, 8, fg);
}

void Paste(const Canvas& c, Rgb fg, Rgb bg) {
    c.OutlineRoundBox(18, 16, 82, 90, 6, 7, fg);
    // The clip sits over the board's top edge, and the sheet inside reuses Sheet.
    c.RoundBox(36, 8, 64, 24, 4, fg);
    Sheet(c, 32, 36, 70, 82, fg, bg);
}

void Tab(const Canvas& c, Rgb fg, Rgb bg) {
    c.Polygon({{14, 76}, {24, 26}, {76, 26}, {86, 76}}, fg);
    c.Fill(6, 76, 94, 84, fg);
    // Two bars in the background colour cut an X out of the tab.
    c.Bar({42, 42}, {58, 60}, 6, bg);
    c.Bar({58, 42}, {42, 60}, 6, bg);
}

}  // namespace

void PaintGlyph(const Canvas& canvas, Glyph glyph, Rgb foreground, Rgb background) {
    switch (glyph) {
        case Glyph::Move:
            return Move(canvas, foreground);
        case Glyph::Settings:
            return Settings(canvas, foreground, background);
        case Glyph::Close:
            return Close(canvas, foreground);
        case Glyph::End:
            return End(canvas, foreground);
        case Glyph::PageUp:
            return PageUp(canvas, foreground);
        case Glyph::HomePage:
            return HomePage(canvas, foreground, background);
        case Glyph::Copy:
            return Copy(canvas, foreground, background);
        case Glyph::Cut:
            return Cut(canvas, foreground);
        case Glyph::Paste:
            return Paste(canvas, foreground, background);
        case Glyph::Home:
            return Home(canvas, foreground);
        case Glyph::PageDown:
            return PageDown(canvas, foreground);
        case Glyph::Tab:
            return Tab(canvas, foreground, background);
        // None draws nothing. The background colour is only passed to glyphs that cut holes or
        // lines out of their shape.
        case Glyph::None:
            return;
    }
}

}  // namespace selvane::ui::win32
