#pragma once
#include <cstdint>
#include <string>

namespace selvane::ui {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool Contains(Point p) const {
        return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
    }
};

enum class MouseButton { Left, Right, Middle };

// Which buttons and keys are held, and whether a press is the second of a double click.
struct ShiftState {
    bool left = false, right = false, middle = false;
    bool shift = false, ctrl = false, alt = false;
    bool doubleClick = false;
};

// Character height in pixels; an empty face means the system's default font.
struct Font {
    std::string face;
    int height = 0;
    bool bold = false;
};

using Colour = std::uint32_t;  // 0xRRGGBB
constexpr Colour kDefaultColour = 0xFFFFFFFFu;
constexpr Colour kWhite = 0xFFFFFF;

}  // namespace selvane::ui
