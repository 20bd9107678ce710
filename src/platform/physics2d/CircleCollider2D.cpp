#include "platform/physics2d/CircleCollider2D.hpp"

#include "platform/physics2d/ShapeBuilder2D.hpp"

namespace platform {

const ClassInfo& CircleCollider2D::info()
{
    static const ClassInfo info = ClassBuilder<CircleCollider2D>("CircleCollider2D")
                                      .field("radius", &CircleCollider2D::radius)
                                      .field<Vec2>("offset", &CircleCollider2D::offset)
                                      .field<bool>("isTrigger", &CircleCollider2D::isTrigger)
                                      .build();
    return info;
}

void CircleCollider2D::buildShapes(ShapeBuilder2D& out) const
{
    out.circle(object(), offset, radius);
}

} // namespace platform
