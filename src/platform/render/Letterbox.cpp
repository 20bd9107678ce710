#include "platform/render/Letterbox.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

Letterbox Letterbox::fit(int outputWidth, int outputHeight)
{
    assert(outputWidth > 0 && outputHeight > 0);
    Letterbox box;
    box.scale_ = std::min(static_cast<float>(outputWidth) / kLogicalWidth,
                          static_cast<float>(outputHeight) / kLogicalHeight);
    int w = std::min(outputWidth, static_cast<int>(std::lround(kLogicalWidth * box.scale_)));
    int h = std::min(outputHeight, static_cast<int>(std::lround(kLogicalHeight * box.scale_)));
    box.viewport_ = {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
    return box;
}

Vec2 Letterbox::toLogical(Vec2 outputPixels) const
{
    return {(outputPixels.x - viewport_.x) / scale_, (outputPixels.y - viewport_.y) / scale_};
}

} // namespace platform
