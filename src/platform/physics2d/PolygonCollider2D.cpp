/*
 * Describes the polygon collider to the class system and hands its offset and points to
 * ShapeBuilder2D, which checks them and creates the fixture.
 */
#include "platform/physics2d/PolygonCollider2D.hpp"

#include "platform/physics2d/ShapeBuilder2D.hpp"

namespace platform {

const ClassInfo& PolygonCollider2D::info()
{
    static const ClassInfo info = ClassBuilder<PolygonCollider2D>("PolygonCollider2D")
                                      .fields()
                                      .build();
    return info;
}

void PolygonCollider2D::buildShapes(ShapeBuilder2D& out) const
{
    out.polygon(object(), offset, points);
}

} // namespace platform
