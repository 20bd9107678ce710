#pragma once
// An axis-aligned box in its object's local space (rotated and scaled with
// it). With usedByComposite it is merged into the CompositeCollider2D of an
// ancestor (or its own object) and builds no shape of its own.

#include "platform/physics2d/Collider2D.hpp"

namespace platform {

class CompositeCollider2D;

class BoxCollider2D : public Collider2D {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(BoxCollider2D)
    VESKELIN_FIELD(Vec2, size, 1, 1)
    VESKELIN_BASE_FIELD(offset)
    VESKELIN_BASE_FIELD(isTrigger)
    VESKELIN_FIELD(bool, usedByComposite, false)

    // The enabled composite this box is merged into, or nullptr.
    CompositeCollider2D* composite() const;

protected:
    void buildShapes(ShapeBuilder2D& out) const override;
    bool shapeChanged() const override;
    void rememberShape() override;
    bool merged() const override { return composite() != nullptr; }

private:
    Vec2 builtSize_{};
    bool builtComposite_ = false;
};

} // namespace platform
