#pragma once
// The common part of 3D colliders. A collider moves with the Body3D on its own
// object; without an enabled one it is static and follows its transform. It is
// in the world while enabled on an active object. Begin reports
// (onContactBegin3D, or onTriggerBegin3D when either side isTrigger) go to
// every behaviour on the collider's object, disabled ones included, when at
// least one side has a body.

#include "platform/math/Vec.hpp"
#include "platform/scene/Behaviour.hpp"

#include <cstdint>

class btCollisionShape;
class btRigidBody;

namespace platform {

class Body3D;
class Physics3D;

class Collider3D : public Behaviour {
public:
    ~Collider3D() override;

    bool isTrigger = false;
    Vec3 center{};  // in the object's local space

    Body3D* attachedBody() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    // A new shape, the object's scale applied, centred on the origin.
    virtual btCollisionShape* makeShape(Vec3 scale) const = 0;

private:
    friend class Physics3D;
    Physics3D* physics_ = nullptr;
    std::uint32_t id_ = 0;
    btRigidBody* rigid_ = nullptr;
    btCollisionShape* shape_ = nullptr;  // a compound holding child_ at `center`
    btCollisionShape* child_ = nullptr;
    std::uint64_t seenVersion_ = 0;
    bool listed_ = false;
    bool dirty_ = false;
    bool refusalLogged_ = false;
};

} // namespace platform
