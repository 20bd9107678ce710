#pragma once
// The 3D physics subsystem (bug battle): Bullet under Body3D and the 3D
// colliders, for contact begin reports and pointer picks.
//
// Each fixedStep(): colliders that joined or changed body are (re)built;
// transforms set by behaviours are applied (teleports); dynamic bodies take
// their velocity and pending force, kinematic bodies move by their velocity;
// Bullet steps once; dynamic bodies write their pose and velocity back; then
// begin reports are delivered, after the step, never inside Bullet callbacks.
// Every pair of colliders is tested (static and kinematic ones included) and
// reported when at least one side has a body. Changes to membership made
// inside a report take effect when the reports are over.
//
// Gravity defaults to (0, -9.81, 0). The subsystem must be destroyed before
// its world; it removes itself from it.

#include "platform/math/Vec.hpp"
#include "platform/scene/Subsystem.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Body3D;
class Collider3D;
class SceneObject;
class World;

struct RayHit3D {
    Collider3D* collider = nullptr;
    SceneObject* object = nullptr;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

class Physics3D : public Subsystem {
public:
    explicit Physics3D(World& world);
    Physics3D(const Physics3D&) = delete;
    Physics3D& operator=(const Physics3D&) = delete;
    ~Physics3D() override;

    void fixedStep(float seconds) override;

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);

    // The nearest collider (triggers included) along the ray, e.g. a pointer
    // pick from the camera; direction need not be unit.
    std::optional<RayHit3D> rayCast(Vec3 origin, Vec3 direction, float maxDistance = 1000);

private:
    struct State;

    // The components report their lifecycle here from their own hooks.
    friend class Body3D;
    friend class Collider3D;
    void colliderEnabled(Collider3D& collider);
    void colliderGone(Collider3D& collider);
    void bodyChanged(Body3D& body);
    struct Pair {
        std::uint64_t key;
        Collider3D* a;
        Collider3D* b;
        Vec3 point;
        Vec3 normal;  // from b towards a
    };

    void sync();
    void markDirty(Collider3D& collider);
    void build(Collider3D& collider);
    // False, with one log line per collider, for a shape Bullet must not see.
    bool saneShape(Collider3D& collider);
    void unbuild(Collider3D& collider);
    void pushTransforms();
    void prepare(float seconds);
    void writeBack();
    void collect();
    void deliver(Collider3D& self, Collider3D& other, Vec3 point, Vec3 normal);

    World& world_;
    Vec3 gravity_{0, -9.81f, 0};
    std::unique_ptr<State> state_;
    std::vector<Collider3D*> colliders_;
    std::vector<Collider3D*> dirty_;
    std::vector<Pair> touching_;
    std::vector<Pair> next_;
    std::vector<Pair> begins_;
    std::uint32_t nextId_ = 0;
    bool locked_ = false;
};

} // namespace platform
