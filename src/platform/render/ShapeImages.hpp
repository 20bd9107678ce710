#pragma once
// The pictures behind the built-in shapes: white, with alpha giving the shape.

#include "platform/render/Drawable.hpp"
#include "platform/render/Image.hpp"

namespace platform {

// kShapeSize x kShapeSize: a hard-edged disc, or a glow whose alpha falls off
// smoothly from the centre to the edge.
constexpr int kShapeSize = 64;
Image shapeImage(ShapeTexture shape);

} // namespace platform
