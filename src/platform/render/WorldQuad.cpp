/*
 * Places rectangles in the world from an object's transform, finds their bounds and maps them to
 * the screen. An object is read into a pose once, and that pose can then serve several quads and,
 * through its turn, their bounds.
 */
#include "platform/render/WorldQuad.hpp"

#include "platform/scene/SceneObject.hpp"

#include <cmath>
#include <numbers>

namespace platform {

Turn Turn::degrees(float deg)
{
    const float r = deg * std::numbers::pi_v<float> / 180.0f;
    // Most things never turn; cos and sin of ±0 are exactly 1 and ±0.
    if (r == 0) return {1.0f, r};
    return {std::cos(r), std::sin(r)};
}

Vec2 rotated(Vec2 v, float deg) { return Turn::degrees(deg)(v); }

Pose2D Pose2D::of(const SceneObject& object)
{
    const float angle = object.rotation().eulerZ();
    return {object.position().xy(), object.lossyScale(), angle, Turn::degrees(angle)};
}

WorldQuad WorldQuad::onObject(const SceneObject& object, Vec2 size, Vec2 pivot, bool flipX, bool flipY)
{
    return onObject(Pose2D::of(object), size, pivot, flipX, flipY);
}

WorldQuad WorldQuad::onObject(const Pose2D& at, Vec2 size, Vec2 pivot, bool flipX, bool flipY)
{
    const Vec2 scaled{size.x * at.scale.x, size.y * at.scale.y};
    // The offset from pivot to centre: a 2 by 1 picture with its pivot at (0, 0) has its centre at
    // (1, 0.5), or (-1, 0.5) with flipX. Flips move the centre only; the returned size does not
    // carry them.
    Vec2 offset{(0.5f - pivot.x) * scaled.x, (0.5f - pivot.y) * scaled.y};
    if (flipX) offset.x = -offset.x;
    if (flipY) offset.y = -offset.y;
    return {at.position + at.turn(offset), scaled, at.angleDeg};
}

void WorldQuad::bounds(Turn turn, Vec2& min, Vec2& max) const
{
    // Absolute values make this hold for any angle and for mirrored sizes. A 4 by 2 quad turned by
    // 90 degrees reaches 1 sideways and 2 up and down.
    const float c = std::fabs(turn.cos), s = std::fabs(turn.sin);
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
