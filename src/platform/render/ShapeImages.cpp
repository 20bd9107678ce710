/*
 * Computes each picture texel by texel, turning the distance from the middle into alpha.
 */
#include "platform/render/ShapeImages.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Image shapeImage(ShapeTexture shape)
{
    Image image(kShapeSize, kShapeSize);
    const float radius = kShapeSize / 2.0f;
    for (int y = 0; y < kShapeSize; ++y) {
        for (int x = 0; x < kShapeSize; ++x) {
            // Measured from the texel's centre, hence the 0.5, as a fraction of the radius: 1 at
            // the rim, about 1.39 in the corners, which the clamps below make transparent.
            const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
            float alpha = 0;
            if (shape == ShapeTexture::Circle) {
                alpha = std::clamp((1 - d) * radius, 0.0f, 1.0f); // one texel of edge smoothing
            } else {
                const float falloff = std::clamp(1 - d, 0.0f, 1.0f);
                // Halfway out, d = 0.5 gives 0.25, stored as 64.
                alpha = falloff * falloff;
            }
            image.setPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))});
        }
    }
    return image;
}

} // namespace platform
