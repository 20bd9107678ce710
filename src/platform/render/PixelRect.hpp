#pragma once
// An integer rectangle in pixels: top-left corner (x right, y down) and size.

namespace platform {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(PixelRect, PixelRect) = default;
};

} // namespace platform
