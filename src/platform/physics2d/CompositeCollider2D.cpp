/*
 * Builds one collider out of the boxes in its object's hierarchy, each placed by its own object's
 * transform.
 */
#include "platform/physics2d/CompositeCollider2D.hpp"

#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/ShapeBuilder2D.hpp"
#include "platform/scene/SceneObject.hpp"

namespace platform {

const ClassInfo& CompositeCollider2D::info()
{
    static const ClassInfo info = ClassBuilder<CompositeCollider2D>("CompositeCollider2D")
                                      .fields()
                                      .build();
    return info;
}

void CompositeCollider2D::buildShapes(ShapeBuilder2D& out) const
{
    for (BoxCollider2D* box : object().getAllInChildren<BoxCollider2D>()) {
        // A box names a single composite, so with nested composites it is built by that one alone
        // and never twice.
        if (box->enabled() && box->composite() == this) out.box(box->object(), box->offset, box->size);
    }
}

} // namespace platform
