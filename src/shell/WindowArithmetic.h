#pragma once
// Window positions derived from stored screen sizes, which a user may have edited by hand to any int:
// the arithmetic runs in 64 bits, and the result is kept within the range of a window coordinate.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace selvane {

inline int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace selvane
