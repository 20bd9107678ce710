/*
 * Passes the ClassInfo of each 2D and 3D body and collider included here to the caller's registry,
 * one add() per class. The list is written out by hand, so a new physics component needs its
 * header above and its own line here.
 */
#include "platform/physics2d/PhysicsClasses.hpp"

#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/CircleCollider2D.hpp"
#include "platform/physics2d/CompositeCollider2D.hpp"
#include "platform/physics2d/PolygonCollider2D.hpp"
#include "platform/physics3d/Body3D.hpp"
#include "platform/physics3d/BoxCollider3D.hpp"
#include "platform/physics3d/SphereCollider3D.hpp"
#include "platform/scene/ClassRegistry.hpp"

namespace platform {

void registerPhysicsClasses(ClassRegistry& registry)
{
    registry.add(Body2D::info());
    registry.add(BoxCollider2D::info());
    registry.add(CircleCollider2D::info());
    registry.add(PolygonCollider2D::info());
    registry.add(CompositeCollider2D::info());
    registry.add(Body3D::info());
    registry.add(BoxCollider3D::info());
    registry.add(SphereCollider3D::info());
}

} // namespace platform
