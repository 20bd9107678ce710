#pragma once
// A 2D rigid body. The colliders on its object and on descendants without a
// body of their own move with it. Units: world units, seconds, degrees for
// angles, kilograms for mass.
//
// Fields are read by the physics before every fixed step and velocities are
// written back after it, so a value set anywhere (a report included) acts in
// the next step. Bodies never sleep. A dynamic or kinematic body writes its
// pose to its object after each step; setting the object's transform from a
// behaviour teleports the body before the next step.

#include "platform/math/Vec.hpp"
#include "platform/scene/Behaviour.hpp"

#include <cstdint>

class b2Body;

namespace platform {

class Physics2D;

enum class BodyType2D { Dynamic, Kinematic, Static };

class Body2D : public Behaviour {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }
    ~Body2D() override;

    VESKELIN_FIELDS(Body2D)
    VESKELIN_FIELD(BodyType2D, bodyType, BodyType2D::Dynamic)  // scene files: 0 dynamic, 1 kinematic, 2 static
    VESKELIN_FIELD(bool, simulated, true)      // false: the body and its colliders leave the simulation
    VESKELIN_FIELD(float, gravityScale, 1)
    VESKELIN_FIELD(float, mass, 1)             // dynamic bodies; the colliders' shape sets the rotational inertia
    VESKELIN_FIELD(float, linearDrag, 0)
    VESKELIN_FIELD(float, angularDrag, 0.05f)
    VESKELIN_FIELD(Vec2, velocity)
    VESKELIN_FIELD(float, angularVelocity, 0)  // degrees per second
    VESKELIN_FIELD(bool, freezeRotation, false)

    // Acts during the next fixed step only (newtons, at the centre of mass).
    void addForce(Vec2 force);
    // Newton-metres, during the next fixed step only.
    void addTorque(float torque);
    // Changes the velocity at once (newton-seconds); no effect unless dynamic.
    void addImpulse(Vec2 impulse);
    // An angular impulse (newton-metre-seconds) given at the start of the next
    // fixed step, when the shapes' rotational inertia is known; no effect
    // unless dynamic.
    void addTorqueImpulse(float impulse);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class Physics2D;

    Physics2D* physics_ = nullptr;
    b2Body* body_ = nullptr;
    // The dynamic Box2D body that carries this body's triggers when it is not
    // dynamic itself (see Physics2D), shared by them all.
    b2Body* carrier_ = nullptr;
    int carriedTriggers_ = 0;
    Vec2 pendingForce_{};
    float pendingTorque_ = 0;
    float pendingAngularImpulse_ = 0;
    std::uint64_t syncedVersion_ = 0;  // the object's transformVersion() the body last matched
    // The values last given to Box2D, to change only what changed.
    BodyType2D builtType_ = BodyType2D::Dynamic;
    float builtMass_ = -1;
    float writtenAngle_ = 0;  // radians
    bool listed_ = false;
    bool dirty_ = false;
    bool refusalLogged_ = false;
};

} // namespace platform
