#include "platform/render/WorldQuad.hpp"

#include "platform/scene/SceneObject.hpp"

#include <cmath>
#include <numbers>

namespace platform {

Vec2 rotated(Vec2 v, float deg)
{
    const float r = deg * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

WorldQuad WorldQuad::onObject(const SceneObject& object, Vec2 size, Vec2 pivot, bool flipX, bool flipY)
{
    const Vec3 scale = object.lossyScale();
    const Vec2 scaled{size.x * scale.x, size.y * scale.y};
    Vec2 offset{(0.5f - pivot.x) * scaled.x, (0.5f - pivot.y) * scaled.y};
    if (flipX) offset.x = -offset.x;
    if (flipY) offset.y = -offset.y;
    const float angle = object.eulerAngles().z;
    return {object.position().xy() + rotated(offset, angle), scaled, angle};
}

void WorldQuad::bounds(Vec2& min, Vec2& max) const
{
    const float r = angleDeg * std::numbers::pi_v<float> / 180.0f;
    const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    const float hw = std::fabs(size.x) / 2, hh = std::fabs(size.y) / 2;
    const Vec2 extent{c * hw + s * hh, s * hw + c * hh};
    min = center - extent;
    max = center + extent;
}

QuadDesc WorldQuad::toScreen(const DrawContext& context) const
{
    QuadDesc quad;
    quad.center = context.worldToScreen({center.x, center.y, 0});
    quad.size = size * context.pixelsPerUnit;
    quad.rotationDeg = context.screenRotation(angleDeg);
    return quad;
}

} // namespace platform
