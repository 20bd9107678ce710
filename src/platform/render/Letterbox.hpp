#pragma once
// Fits the fixed 16:9 logical view into an output of any size, centred, with
// black bars on the two sides that do not fit, and maps output pixels back to
// logical pixels for the pointer.

#include "platform/math/Vec.hpp"
#include "platform/render/PixelRect.hpp"

namespace platform {

// Everything is drawn in this many logical pixels (x right, y down).
constexpr int kLogicalWidth = 1280;
constexpr int kLogicalHeight = 720;

class Letterbox {
public:
    // outputWidth/outputHeight: the drawable size in real (HiDPI) pixels, > 0.
    static Letterbox fit(int outputWidth, int outputHeight);

    // Where the logical view lands in the output, in output pixels.
    PixelRect viewport() const { return viewport_; }
    // Output pixels per logical pixel.
    float scale() const { return scale_; }

    // An output position to a logical one; positions on the bars map outside
    // [0, kLogicalWidth) x [0, kLogicalHeight).
    Vec2 toLogical(Vec2 outputPixels) const;

private:
    PixelRect viewport_;
    float scale_ = 1;
};

} // namespace platform
