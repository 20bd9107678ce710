/*
 * Turns collider outlines into Box2D fixtures on one body. Box, circle and polygon take the
 * object's world pose, map their points into the body's frame with toBody, test the numbers with
 * sane, and pass the shape to add, which appends the new fixture to the caller's vector. A
 * rejected outline adds nothing, and once sane has failed, refused_ stays set for later shapes.
 */
#include "platform/physics2d/ShapeBuilder2D.hpp"

#include "platform/core/Log.hpp"
#include "platform/math/Sane.hpp"
#include "platform/physics2d/Collider2D.hpp"
#include "platform/scene/SceneObject.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Box2D needs some area; thinner shapes are widened to its linear slop.
constexpr float minHalfExtent = 0.5f * b2_linearSlop;
constexpr float friction = 0.4f;
} // namespace

float zAngleOf(Quat rotation)
{
    // The angle is where the rotation sends the x axis, seen in the xy plane: a quarter turn about
    // z gives (0, 1, 0), so pi/2.
    Vec3 x = rotation * Vec3{1, 0, 0};
    return std::atan2(x.y, x.x);
}

ShapeBuilder2D::ShapeBuilder2D(b2Body& body, Vec2 bodyPosition, float bodyAngle, bool sensor, Collider2D& owner,
                               std::vector<b2Fixture*>& out)
    : body_(body), bodyPosition_(bodyPosition), bodyAngle_(bodyAngle), sensor_(sensor), owner_(owner), out_(out)
{
}

ShapeBuilder2D::Frame ShapeBuilder2D::frameOf(const SceneObject& object)
{
    const SceneObject::WorldPose& pose = object.worldPose();
    return {pose.position, pose.rotation, pose.scale};
}

b2Vec2 ShapeBuilder2D::toBody(const Frame& frame, Vec2 local) const
{
    // Scale is baked into the point because Box2D bodies have none. With an unrotated object at x
    // 12, scale 2, and an unrotated body at x 10, local x 1 becomes world 14 and body 4.
    Vec3 world = frame.position + frame.rotation * Vec3::scale(frame.scale, Vec3{local.x, local.y, 0});
    b2Vec2 d(world.x - bodyPosition_.x, world.y - bodyPosition_.y);
    return b2MulT(b2Rot(bodyAngle_), d);
}

float ShapeBuilder2D::angleInBody(const Frame& frame) const
{
    return zAngleOf(frame.rotation) - bodyAngle_;
}

void ShapeBuilder2D::add(const b2Shape& shape)
{
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;
    def.friction = friction;
    def.isSensor = sensor_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner_);
    // CreateFixture clones the shape, so callers may pass one from their stack.
    out_.push_back(body_.CreateFixture(&def));
}

bool ShapeBuilder2D::sane(b2Vec2 centre, float extent)
{
    const bool ok = within(Vec2{centre.x, centre.y}, maxCoordinate) && within(extent, maxCoordinate);
    refused_ = refused_ || !ok;
    return ok;
}

void ShapeBuilder2D::box(const SceneObject& object, Vec2 offset, Vec2 size)
{
    const Frame frame = frameOf(object);
    // The absolute value keeps mirrored objects valid: width 3 at scale -2 gives a half extent of
    // 3.
    const float rawX = std::abs(size.x * frame.scale.x) * 0.5f;
    const float rawY = std::abs(size.y * frame.scale.y) * 0.5f;
    const b2Vec2 centre = toBody(frame, offset);
    const float angle = angleInBody(frame);
    // Checked before widening: std::max would turn a NaN extent into a sliver.
    if (!sane(centre, rawX) || !sane(centre, rawY) || !std::isfinite(angle)) return;
    const float hx = std::max(minHalfExtent, rawX);
    const float hy = std::max(minHalfExtent, rawY);
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy, centre, angle);
    add(shape);
}

void ShapeBuilder2D::circle(const SceneObject& object, Vec2 offset, float radius)
{
    const Frame frame = frameOf(object);
    b2CircleShape shape;
    shape.m_p = toBody(frame, offset);
    // A Box2D circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 at scale
    // (2, -3) gives 1.5.
    const float scale = std::max(std::abs(frame.scale.x), std::abs(frame.scale.y));
    const float raw = std::abs(radius) * scale;
    if (!sane(shape.m_p, raw)) return;
    shape.m_radius = std::max(minHalfExtent, raw);
    add(shape);
}

void ShapeBuilder2D::polygon(const SceneObject& object, Vec2 offset, const std::vector<Vec2>& points)
{
    // This check must come first, since the vertex array below has a fixed size.
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
        logWarning(object.path() + ": PolygonCollider2D needs 3 to 8 points, has " + std::to_string(points.size()) +
                "; it has no shape");
        return;
    }
    const Frame frame = frameOf(object);
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < points.size(); ++i) {
        vertices[i] = toBody(frame, offset + points[i]);
        if (!sane(vertices[i], 0)) return;
    }
    // Box2D silently replaces a degenerate outline by a unit box; refuse it instead.
    float area2 = 0;
    // The cross products sum to twice the signed area, with the modulo closing the outline; a unit
    // square gives 2 or -2 depending on winding, hence the absolute value in the test.
    for (std::size_t i = 0; i < points.size(); ++i) area2 += b2Cross(vertices[i], vertices[(i + 1) % points.size()]);
    if (std::abs(area2) < 4 * b2_linearSlop * b2_linearSlop) {
        logWarning(object.path() + ": PolygonCollider2D points enclose no area; it has no shape");
        return;
    }
    b2PolygonShape shape;
    shape.Set(vertices, static_cast<int32>(points.size()));
    add(shape);
}

} // namespace platform
