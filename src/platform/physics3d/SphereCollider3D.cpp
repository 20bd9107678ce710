/*
 * Gives Bullet a sphere shape with the object's scale worked into its radius.
 */
#include "platform/physics3d/SphereCollider3D.hpp"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace platform {

const ClassInfo& SphereCollider3D::info()
{
    static const ClassInfo info = ClassBuilder<SphereCollider3D>("SphereCollider3D")
                                      .fields()
                                      .build();
    return info;
}

btCollisionShape* SphereCollider3D::makeShape(Vec3 scale) const
{
    // A sphere cannot stretch, so the largest absolute axis counts: radius 0.5 at scale (1, -4, 2)
    // gives 2.
    const float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return new btSphereShape(std::abs(radius) * s);
}

} // namespace platform
