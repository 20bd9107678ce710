/*
 * Reports a collider's enabling, disabling and end to Physics3D, which is looked up on enabling
 * and kept until the subsystem clears the pointer.
 */
#include "platform/physics3d/Collider3D.hpp"

#include "platform/physics3d/Body3D.hpp"
#include "platform/physics3d/Physics3D.hpp"
#include "platform/scene/World.hpp"

namespace platform {

Collider3D::~Collider3D()
{
    if (physics_) physics_->colliderGone(*this);
}

Body3D* Collider3D::attachedBody() const
{
    Body3D* body = object().get<Body3D>();
    return body && body->enabled() ? body : nullptr;
}

void Collider3D::onEnable()
{
    if (!physics_) physics_ = world().subsystem<Physics3D>();
    if (physics_) physics_->colliderEnabled(*this);
}

void Collider3D::onDisable()
{
    if (physics_) physics_->colliderGone(*this);
}

// May follow onDisable(); colliderGone() returns at once for a collider no longer listed.
void Collider3D::onDestroy()
{
    if (physics_) physics_->colliderGone(*this);
}

} // namespace platform
