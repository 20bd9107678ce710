/*
 * Works out where the logical view sits in the output and at what scale. fit() and crisp() differ
 * only in how they choose the size, centred() places it, and toLogical() undoes that placement and
 * scale for positions.
 */
#include "platform/render/Letterbox.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

Letterbox Letterbox::centred(int outputWidth, int outputHeight, int w, int h)
{
    Letterbox box;
    box.viewport_ = {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
    box.scale_ = static_cast<float>(w) / kLogicalWidth;
    // A hair of tolerance, so that an exact multiple is not taken for the one above it.
    box.drawScale_ = std::max(1, static_cast<int>(std::ceil(box.scale_ - 1e-4f)));
    return box;
}

Letterbox Letterbox::fit(int outputWidth, int outputHeight)
{
    assert(outputWidth > 0 && outputHeight > 0);
    float scale = std::min(static_cast<float>(outputWidth) / kLogicalWidth,
                           static_cast<float>(outputHeight) / kLogicalHeight);
    int w = std::min(outputWidth, static_cast<int>(std::lround(kLogicalWidth * scale)));
    int h = std::min(outputHeight, static_cast<int>(std::lround(kLogicalHeight * scale)));
    Letterbox box = centred(outputWidth, outputHeight, w, h);
    // Replaces the scale centred() derived from the rounded width with the exact one.
    box.scale_ = scale;
    return box;
}

Letterbox Letterbox::crisp(int outputWidth, int outputHeight)
{
    assert(outputWidth > 0 && outputHeight > 0);
    // An output of 3000x1500 gives 2 on both axes: a 2560x1440 view at (220, 30).
    int n = std::min(outputWidth / kLogicalWidth, outputHeight / kLogicalHeight);
    if (n < 1) return fit(outputWidth, outputHeight);
    return centred(outputWidth, outputHeight, n * kLogicalWidth, n * kLogicalHeight);
}

Letterbox Letterbox::forMode(ScaleMode mode, int outputWidth, int outputHeight)
{
    return mode == ScaleMode::Crisp ? crisp(outputWidth, outputHeight) : fit(outputWidth, outputHeight);
}

Vec2 Letterbox::toLogical(Vec2 outputPixels) const
{
    return {(outputPixels.x - viewport_.x) / scale_, (outputPixels.y - viewport_.y) / scale_};
}

} // namespace platform
