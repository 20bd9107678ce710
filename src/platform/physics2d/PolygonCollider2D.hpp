#pragma once
// A convex outline of 3 to 8 points in the object's local space (Box2D's
// polygon limit); other outlines give no shape and a log line naming the object.

#include "platform/physics2d/Collider2D.hpp"

namespace platform {

class PolygonCollider2D : public Collider2D {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    std::vector<Vec2> points;

protected:
    void buildShapes(ShapeBuilder2D& out) const override;
    void shapeParams(std::vector<float>& out) const override;
};

} // namespace platform
