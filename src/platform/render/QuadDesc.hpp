#pragma once
// One textured or plain quad for Renderer::drawQuad, in logical pixels
// (x right, y down, origin at the top-left of the 1280x720 view).

#include "platform/math/Vec.hpp"
#include "platform/render/PixelRect.hpp"
#include "platform/render/TextureId.hpp"

#include <optional>

namespace platform {

struct QuadDesc {
    Vec2 center;
    // Logical pixels; a negative component mirrors the quad on that axis.
    Vec2 size{1, 1};
    // Degrees, clockwise on screen, about the centre.
    float rotationDeg = 0;
    // No texture: a plain quad in the tint colour.
    TextureId texture;
    // Texels of the texture to draw; none: the whole texture.
    std::optional<PixelRect> source;
    // Multiplies the texture's colours; its alpha blends the quad over what is below.
    Color tint;
    // Mirror flags; combined with negative sizes, two mirrors cancel.
    bool flipX = false;
    bool flipY = false;
};

} // namespace platform
