/*
 * Applies its random scale and spin once, in onStart.
 */
#include "world/sizeNrotate.hpp"

#include "platform/physics2d/Body2D.hpp"

using namespace platform;

const ClassInfo& sizeNrotate::info()
{
    static const ClassInfo info = ClassBuilder<sizeNrotate>("sizeNrotate")
                                      .fields()
                                      .build();
    return info;
}

void sizeNrotate::onStart()
{
    Random& random = world().random();
    const float rx = random.range(xs, xe);
    const float ry = random.range(ys, ye);
    const float rz = random.range(zs, ze);
    SceneObject& self = object();
    if (ratioSizeR) self.setLocalScale(self.localScale() + Vec3{rx, rx, rx});
    // Reads the scale again, so both flags add up: from scale 1 with rx 0.5 and ry -1, x goes to
    // 1.5 and then 2, y to 1.5 and then 0.5.
    if (sizeR) self.setLocalScale(self.localScale() + Vec3{rx, ry, rz});
    if (!rotateR) return;
    const float spin = random.range(rs, re);
    if (auto* body = self.get<Body2D>()) body->addTorqueImpulse(spin);
}
