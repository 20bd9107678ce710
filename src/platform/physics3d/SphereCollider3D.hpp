#pragma once
// A sphere around `center`; its radius follows the object's largest scale.

#include "platform/physics3d/Collider3D.hpp"

namespace platform {

class SphereCollider3D : public Collider3D {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(SphereCollider3D)
    VESKELIN_FIELD(float, radius, 0.5f)
    VESKELIN_BASE_FIELD(center)
    VESKELIN_BASE_FIELD(isTrigger)

protected:
    btCollisionShape* makeShape(Vec3 scale) const override;
};

} // namespace platform
