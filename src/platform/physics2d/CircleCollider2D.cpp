/*
 * Hands the circle's offset and radius to the shape builder as they are, along with the object
 * whose transform is to be applied.
 */
#include "platform/physics2d/CircleCollider2D.hpp"

#include "platform/physics2d/ShapeBuilder2D.hpp"

namespace platform {

const ClassInfo& CircleCollider2D::info()
{
    static const ClassInfo info = ClassBuilder<CircleCollider2D>("CircleCollider2D")
                                      .fields()
                                      .build();
    return info;
}

void CircleCollider2D::buildShapes(ShapeBuilder2D& out) const
{
    out.circle(object(), offset, radius);
}

} // namespace platform
