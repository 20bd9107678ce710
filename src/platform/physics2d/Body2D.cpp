/*
 * Ties a body to Physics2D as it is enabled, disabled and destroyed, and gathers forces, torques
 * and angular impulses until the next fixed step applies and zeroes them.
 */
#include "platform/physics2d/Body2D.hpp"

#include "platform/physics2d/Physics2D.hpp"
#include "platform/scene/World.hpp"

namespace platform {

const ClassInfo& Body2D::info()
{
    static const ClassInfo info = ClassBuilder<Body2D>("Body2D")
                                      .fields()
                                      .build();
    return info;
}

Body2D::~Body2D()
{
    if (physics_) physics_->bodyGone(*this);
}

void Body2D::addForce(Vec2 force)
{
    pendingForce_ += force;
}

void Body2D::addTorque(float torque)
{
    pendingTorque_ += torque;
}

void Body2D::addTorqueImpulse(float impulse)
{
    if (bodyType == BodyType2D::Dynamic) pendingAngularImpulse_ += impulse;
}

void Body2D::addImpulse(Vec2 impulse)
{
    if (bodyType != BodyType2D::Dynamic) return;
    // The physics answers with the mass field when it is positive, otherwise with the built body's
    // own mass. With mass 2, an impulse of (6, 0) adds (3, 0) to the velocity.
    const float effectiveMass = physics_ ? physics_->massOf(*this) : mass;
    if (effectiveMass > 0) velocity += impulse / effectiveMass;
}

void Body2D::onEnable()
{
    if (!physics_) physics_ = world().subsystem<Physics2D>();
    if (physics_) physics_->bodyEnabled(*this);
}

void Body2D::onDisable()
{
    if (physics_) physics_->bodyDisabled(*this);
}

void Body2D::onDestroy()
{
    if (physics_) physics_->bodyGone(*this);
}

} // namespace platform
