#pragma once
// Engine-internal: turns a collider's shapes, given in its object's local
// space, into Box2D fixtures on the body it moves with. Object transforms are
// applied (scale included); the body's frame is its object's world position
// and z angle.

#include "platform/math/Vec.hpp"

#include <box2d/box2d.h>

#include <vector>

namespace platform {

class Collider2D;
class SceneObject;

class ShapeBuilder2D {
public:
    // Fixtures go onto `body`, whose frame is (bodyPosition, bodyAngle in radians).
    ShapeBuilder2D(b2Body& body, Vec2 bodyPosition, float bodyAngle, bool sensor, Collider2D& owner,
                   std::vector<b2Fixture*>& out);

    void box(const SceneObject& object, Vec2 offset, Vec2 size);
    void circle(const SceneObject& object, Vec2 offset, float radius);
    // A convex outline of 3 to 8 points; others are skipped with a log line.
    void polygon(const SceneObject& object, Vec2 offset, const std::vector<Vec2>& points);
    // Whether a shape was skipped because a size, offset or point was not
    // finite or absurdly large (never handed to Box2D).
    bool refusedShape() const { return refused_; }

private:
    struct Frame {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    static Frame frameOf(const SceneObject& object);
    b2Vec2 toBody(const Frame& frame, Vec2 local) const;
    float angleInBody(const Frame& frame) const;
    void add(const b2Shape& shape);
    // False (and remembered) for a shape with a non-finite or absurd extent or centre.
    bool sane(b2Vec2 centre, float extent);

    bool refused_ = false;
    b2Body& body_;
    Vec2 bodyPosition_;
    float bodyAngle_;
    bool sensor_;
    Collider2D& owner_;
    std::vector<b2Fixture*>& out_;
};

// The z angle of a rotation, in radians.
float zAngleOf(Quat rotation);

} // namespace platform
