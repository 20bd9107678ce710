/*
 * Changes a body's velocity by impulses and reports its enabling and disabling to the world's
 * Physics3D, if there is one, which then queues the object's colliders for rebuilding.
 */
#include "platform/physics3d/Body3D.hpp"

#include "platform/physics3d/Physics3D.hpp"
#include "platform/scene/World.hpp"

namespace platform {

const ClassInfo& Body3D::info()
{
    static const ClassInfo info = ClassBuilder<Body3D>("Body3D")
                                      .fields()
                                      .build();
    return info;
}

void Body3D::addImpulse(Vec3 impulse)
{
    // With mass 2, an impulse of 6 adds 3 to the velocity.
    if (bodyType == BodyType3D::Dynamic && mass > 0) velocity += impulse / mass;
}

// The colliders of the object turn into (or out of) rigid bodies.
void Body3D::onEnable()
{
    if (auto* physics = world().subsystem<Physics3D>()) physics->bodyChanged(*this);
}

void Body3D::onDisable()
{
    if (auto* physics = world().subsystem<Physics3D>()) physics->bodyChanged(*this);
}

} // namespace platform
