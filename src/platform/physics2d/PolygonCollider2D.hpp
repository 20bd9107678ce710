#pragma once
// A convex outline of 3 to 8 points in the object's local space (Box2D's
// polygon limit); other outlines give no shape and a log line naming the object.

#include "platform/physics2d/Collider2D.hpp"

namespace platform {

class PolygonCollider2D : public Collider2D {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(PolygonCollider2D)
    VESKELIN_FIELD(std::vector<Vec2>, points)
    VESKELIN_BASE_FIELD(offset)
    VESKELIN_BASE_FIELD(isTrigger)

protected:
    void buildShapes(ShapeBuilder2D& out) const override;
    bool shapeChanged() const override { return Collider2D::shapeChanged() || points != builtPoints_; }
    void rememberShape() override
    {
        Collider2D::rememberShape();
        builtPoints_ = points;
    }

private:
    std::vector<Vec2> builtPoints_;
};

} // namespace platform
