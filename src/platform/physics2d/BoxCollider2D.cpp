/*
 * Describes a box to the shape builder, works out which composite takes it over, and remembers the
 * values last built so that a change triggers a rebuild.
 */
#include "platform/physics2d/BoxCollider2D.hpp"

#include "platform/physics2d/CompositeCollider2D.hpp"
#include "platform/physics2d/ShapeBuilder2D.hpp"
#include "platform/scene/SceneObject.hpp"

namespace platform {

const ClassInfo& BoxCollider2D::info()
{
    static const ClassInfo info = ClassBuilder<BoxCollider2D>("BoxCollider2D")
                                      .fields()
                                      .build();
    return info;
}

CompositeCollider2D* BoxCollider2D::composite() const
{
    if (!usedByComposite) return nullptr;
    // Only the one composite returned here is considered; when it is disabled the result is
    // nullptr and the box builds its own shape.
    auto* found = object().getInParent<CompositeCollider2D>();
    return found && found->isActiveAndEnabled() ? found : nullptr;
}

void BoxCollider2D::buildShapes(ShapeBuilder2D& out) const
{
    out.box(object(), offset, size);
}

bool BoxCollider2D::shapeChanged() const
{
    return Collider2D::shapeChanged() || size != builtSize_ || usedByComposite != builtComposite_;
}

void BoxCollider2D::rememberShape()
{
    Collider2D::rememberShape();
    builtSize_ = size;
    builtComposite_ = usedByComposite;
}

} // namespace platform
