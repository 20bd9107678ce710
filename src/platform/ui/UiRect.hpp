#pragma once
// A rectangle in canvas pixels: x right, y up, origin at the canvas's bottom-left.

#include "platform/math/Vec.hpp"

#include <algorithm>

namespace platform {

struct UiRect {
    Vec2 min;
    Vec2 size;

    Vec2 max() const { return min + size; }
    Vec2 centre() const { return min + size * 0.5f; }
    // Edges included, so a click on the border of a button counts.
    bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    UiRect intersect(const UiRect& o) const
    {
        Vec2 lo{std::max(min.x, o.min.x), std::max(min.y, o.min.y)};
        Vec2 hi{std::min(max().x, o.max().x), std::min(max().y, o.max().y)};
        return {lo, {std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

} // namespace platform
