#pragma once
// A 3D rigid body for the colliders on its own object (units: world units,
// seconds, kilograms). Fields are read before every fixed step; velocity is
// written back after it. A dynamic body writes its pose to its object; a
// kinematic one moves by its velocity. Setting the object's transform from a
// behaviour teleports it. Bodies never sleep.

#include "platform/math/Vec.hpp"
#include "platform/scene/Behaviour.hpp"

namespace platform {

class Physics3D;

enum class BodyType3D { Dynamic, Kinematic };

class Body3D : public Behaviour {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(Body3D)
    VESKELIN_FIELD(BodyType3D, bodyType, BodyType3D::Dynamic)  // scene files: 0 dynamic, 1 kinematic
    VESKELIN_FIELD(float, mass, 1)
    VESKELIN_FIELD(Vec3, velocity)
    VESKELIN_FIELD(bool, useGravity, true)

    // Acts during the next fixed step only (newtons).
    void addForce(Vec3 force) { pendingForce_ += force; }
    // Changes the velocity at once (newton-seconds); dynamic bodies only.
    void addImpulse(Vec3 impulse);

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics3D;
    Vec3 pendingForce_{};
};

} // namespace platform
