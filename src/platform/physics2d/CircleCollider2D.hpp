#pragma once
// A circle around `offset`; its radius follows the larger of the object's x
// and y scale.

#include "platform/physics2d/Collider2D.hpp"

namespace platform {

class CircleCollider2D : public Collider2D {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(CircleCollider2D)
    VESKELIN_FIELD(float, radius, 0.5f)
    VESKELIN_BASE_FIELD(offset)
    VESKELIN_BASE_FIELD(isTrigger)

protected:
    void buildShapes(ShapeBuilder2D& out) const override;
    bool shapeChanged() const override { return Collider2D::shapeChanged() || radius != builtRadius_; }
    void rememberShape() override
    {
        Collider2D::rememberShape();
        builtRadius_ = radius;
    }

private:
    float builtRadius_ = 0;
};

} // namespace platform
