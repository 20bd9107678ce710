/*
 * Joins the physics on enable and leaves it on disable or destruction. Physics2D clears physics_
 * when the collider leaves, so a later enable looks the subsystem up again.
 */
#include "platform/physics2d/Collider2D.hpp"

#include "platform/physics2d/Physics2D.hpp"
#include "platform/scene/World.hpp"

namespace platform {

Collider2D::~Collider2D()
{
    if (physics_) physics_->colliderGone(*this);
}

void Collider2D::onEnable()
{
    if (!physics_) physics_ = world().subsystem<Physics2D>();
    if (physics_) physics_->colliderEnabled(*this);
}

void Collider2D::onDisable()
{
    if (physics_) physics_->colliderDisabled(*this);
}

void Collider2D::onDestroy()
{
    if (physics_) physics_->colliderGone(*this);
}

} // namespace platform
