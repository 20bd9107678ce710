#pragma once
// Fits the fixed 16:9 logical view into an output of any size, centred, with
// black bars on the sides that do not fit, says at how many output pixels per
// view pixel the view is drawn, and maps output pixels back to logical pixels
// for the pointer.

#include "platform/math/Vec.hpp"
#include "platform/render/PixelRect.hpp"
#include "platform/render/ScaleMode.hpp"

namespace platform {

// Everything is drawn in this many logical pixels (x right, y down).
constexpr int kLogicalWidth = 1280;
constexpr int kLogicalHeight = 720;

class Letterbox {
public:
    // outputWidth/outputHeight: the drawable size in real (HiDPI) pixels, > 0.
    // Fills as much of the output as 16:9 allows.
    static Letterbox fit(int outputWidth, int outputHeight);
    // The largest whole-number scale that fits; an output smaller than the
    // view has none and is fitted instead.
    static Letterbox crisp(int outputWidth, int outputHeight);
    static Letterbox forMode(ScaleMode mode, int outputWidth, int outputHeight);

    // Where the logical view lands in the output, in output pixels.
    PixelRect viewport() const { return viewport_; }
    // Output pixels per logical pixel.
    float scale() const { return scale_; }
    // The whole number of pixels per logical pixel the view is drawn at: the
    // scale itself when it is whole, else the next whole multiple above it, to
    // be smoothed down to the viewport in one step.
    int drawScale() const { return drawScale_; }
    // Whether the drawn view (drawScale() x the view) must be scaled to the viewport.
    bool smoothed() const { return viewport_.w != drawScale_ * kLogicalWidth; }

    // An output position to a logical one; positions on the bars map outside
    // [0, kLogicalWidth) x [0, kLogicalHeight).
    Vec2 toLogical(Vec2 outputPixels) const;

private:
    static Letterbox centred(int outputWidth, int outputHeight, int w, int h);

    PixelRect viewport_;
    float scale_ = 1;
    int drawScale_ = 1;
};

} // namespace platform
