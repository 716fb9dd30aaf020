// The flags of the Google search row and the translation sets, simplified but recognisable.
#include <cmath>

#include "ui/win32/ArtCanvas.h"

namespace selvane::ui::win32 {

using artwork::Flag;
using artwork::Rgb;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kFlagWhite{0xFA, 0xFA, 0xFA};

// Flags of three bands.
struct Tricolour {
    Flag flag;
    // True paints the bands as columns from left to right; false stacks them as rows from the top
    // down.
    bool vertical;
    Rgb colours[3];
    // Relative band sizes; only their ratio matters.
    double weights[3];
};

constexpr Tricolour kTricolours[] = {
    {Flag::Netherlands, false, {{0xAE, 0x1C, 0x28}, kFlagWhite, {0x21, 0x46, 0x8B}}, {1, 1, 1}},
    {Flag::Germany, false, {{0x10, 0x10, 0x10}, {0xDD, 0x00, 0x00}, {0xFF, 0xCE, 0x00}}, {1, 1, 1}},
    {Flag::France, true, {{0x00, 0x55, 0xA4}, kFlagWhite, {0xEF, 0x41, 0x35}}, {1, 1, 1}},
    {Flag::Italy, true, {{0x00, 0x92, 0x46}, kFlagWhite, {0xCE, 0x2B, 0x37}}, {1, 1, 1}},
    {Flag::Spain, false, {{0xAA, 0x15, 0x1B}, {0xF1, 0xBF, 0x00}, {0xAA, 0x15, 0x1B}}, {1, 2, 1}},
    {Flag::Russia, false, {kFlagWhite, {0x00, 0x39, 0xA6}, {0xD5, 0x2B, 0x1E}}, {1, 1, 1}},
};

void PaintTricolour(const Canvas& canvas, const Tricolour& t) {
    const double total = t.weights[0] + t.weights[1] + t.weights[2];
    double start = 0;
    for (int i = 0; i < 3; ++i) {
        // Example: Spain's weights 1, 2, 1 total 4, giving bands 0 to 25, 25 to 75 and 75 to 100.
        // The last band ends at 100 itself, so rounding leaves no gap.
        const double end = i == 2 ? 100 : start + 100 * t.weights[i] / total;
        if (t.vertical)
            canvas.Fill(start, 0, end, 100, t.colours[i]);
        else
            canvas.Fill(0, start, 100, end, t.colours[i]);
        start = end;
    }
}

void Star(const Canvas& canvas, double cx, double cy, double radius, Rgb c) {
    std::vector<UnitPoint> points;
    // Ten points alternate between the outer radius and 0.4 of it, starting straight up at -pi/2
    // and stepping 36 degrees, so the even points are the five tips.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? radius : radius * 0.4;
        const double angle = -kPi / 2 + i * kPi / 5;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    canvas.Polygon(points, c);
}

void PaintUs(const Canvas& canvas) {
    constexpr Rgb kRed{0xB2, 0x22, 0x34}, kBlue{0x3C, 0x3B, 0x6E};
    // Thirteen stripes, even ones red and odd ones white, so red is both first and last.
    for (int i = 0; i < 13; ++i)
        canvas.Fill(0, i * 100.0 / 13, 100, (i + 1) * 100.0 / 13, i % 2 ? kFlagWhite : kRed);
    // The canton reaches down to the bottom of the seventh stripe, about 53.8 units.
    const double cantonBottom = 7 * 100.0 / 13;
    canvas.Fill(0, 0, 42, cantonBottom, kBlue);
    // A few stars as dots, in the canton's staggered rows.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < (row % 2 ? 3 : 4); ++col) {
            // Rows alternate four and three dots, with odd rows shifted half a column, 5 units, to
            // the right.
            const double x = 6 + col * 10 + (row % 2 ? 5 : 0), y = 7 + row * 12;
            canvas.Ellipse(x - 2.2, y - 3, x + 2.2, y + 3, kFlagWhite);
        }
}

void PaintChina(const Canvas& canvas) {
    constexpr Rgb kRed{0xDE, 0x29, 0x10}, kYellow{0xFF, 0xDE, 0x00};
    canvas.Fill(0, 0, 100, 100, kRed);
    Star(canvas, 17, 27, 15, kYellow);
    Star(canvas, 34, 10, 5, kYellow);
    Star(canvas, 41, 21, 5, kYellow);
    Star(canvas, 41, 36, 5, kYellow);
    Star(canvas, 34, 47, 5, kYellow);
}

void PaintUk(const Canvas& canvas) {
    constexpr Rgb kBlue{0x01, 0x21, 0x69}, kRed{0xC8, 0x10, 0x2E};
    // Order matters: wide white diagonals, then narrower red ones over them, then the white and
    // red upright cross drawn last over both.
    canvas.Fill(0, 0, 100, 100, kBlue);
    canvas.Bar({0, 0}, {100, 100}, 20, kFlagWhite);
    canvas.Bar({100, 0}, {0, 100}, 20, kFlagWhite);
    canvas.Bar({0, 0}, {100, 100}, 7, kRed);
    canvas.Bar({100, 0}, {0, 100}, 7, kRed);
    canvas.Bar({0, 50}, {100, 50}, 32, kFlagWhite);
    canvas.Bar({50, 0}, {50, 100}, 32, kFlagWhite);
    canvas.Bar({0, 50}, {100, 50}, 18, kRed);
    canvas.Bar({50, 0}, {50, 100}, 18, kRed);
}

}  // namespace

void PaintFlag(const Canvas& canvas, Flag flag) {
    // The tricolour table is checked first; a flag in neither the table nor the switch draws
    // nothing.
    for (const Tricolour& t : kTricolours)
        if (t.flag == flag) return PaintTricolour(canvas, t);
    switch (flag) {
        case Flag::US:
            return PaintUs(canvas);
        case Flag::China:
            return PaintChina(canvas);
        case Flag::UK:
            return PaintUk(canvas);
        default:
            return;
    }
}

}  // namespace selvane::ui::win32
