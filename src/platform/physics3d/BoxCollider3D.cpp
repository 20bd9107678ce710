/*
 * Gives Bullet a box shape with the object's scale worked into its size.
 */
#include "platform/physics3d/BoxCollider3D.hpp"

#include <btBulletCollisionCommon.h>

#include <cmath>

namespace platform {

const ClassInfo& BoxCollider3D::info()
{
    static const ClassInfo info = ClassBuilder<BoxCollider3D>("BoxCollider3D")
                                      .fields()
                                      .build();
    return info;
}

btCollisionShape* BoxCollider3D::makeShape(Vec3 scale) const
{
    // btBoxShape takes half extents: size 2 at scale -3 gives -3, which the absolute value makes
    // 3.
    Vec3 half = Vec3::scale(size, scale) * 0.5f;
    return new btBoxShape(btVector3(std::abs(half.x), std::abs(half.y), std::abs(half.z)));
}

} // namespace platform
