#pragma once
// A box of `size` around `center`, scaled and rotated with its object.

#include "platform/physics3d/Collider3D.hpp"

namespace platform {

class BoxCollider3D : public Collider3D {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(BoxCollider3D)
    VESKELIN_FIELD(Vec3, size, 1, 1, 1)
    VESKELIN_BASE_FIELD(center)
    VESKELIN_BASE_FIELD(isTrigger)

protected:
    btCollisionShape* makeShape(Vec3 scale) const override;
};

} // namespace platform
