#pragma once
// One collider made of the BoxCollider2Ds in its hierarchy (active ones,
// enabled, usedByComposite), on the body of the composite's object or its
// nearest ancestor. Reports name the composite and its object (its tag), never
// the merged boxes; isTrigger is the composite's. The shapes are rebuilt when
// a box joins, leaves or changes size, offset or flag.

#include "platform/physics2d/Collider2D.hpp"

namespace platform {

class CompositeCollider2D : public Collider2D {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(CompositeCollider2D)
    VESKELIN_BASE_FIELD(isTrigger)

protected:
    void buildShapes(ShapeBuilder2D& out) const override;
};

} // namespace platform
