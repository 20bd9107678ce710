#pragma once
// A circle around `offset`; its radius follows the larger of the object's x
// and y scale.

#include "platform/physics2d/Collider2D.hpp"

namespace platform {

class CircleCollider2D : public Collider2D {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    float radius = 0.5f;

protected:
    void buildShapes(ShapeBuilder2D& out) const override;
    void shapeParams(std::vector<float>& out) const override;
};

} // namespace platform
