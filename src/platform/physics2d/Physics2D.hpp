#pragma once
// The 2D physics subsystem: Box2D under Body2D and the 2D colliders.
//
// Each fixedStep(): deferred world changes are applied; bodies take their
// fields (type, gravity scale, drags, velocity, pending force and torque) and
// transforms set by behaviours (teleports); colliders whose fields, layer or
// transform changed are updated; Box2D steps; dynamic and kinematic bodies
// write their pose and velocity back; then begin, stay and end reports are
// delivered. Reports run after the Box2D step, never inside its callbacks, so
// behaviours may change anything; structural changes (bodies and colliders
// joining or leaving, body types, shapes) made inside a report take effect
// when the step's reports are over.
//
// Layers: a contact filter applies the CollisionLayers matrix to the layer of
// each collider's object (a composite's object for merged boxes); a layer
// change is seen at the next step.
//
// Reports come from Box2D's own begin and end contacts (sensor fixtures for
// triggers). Box2D pairs nothing between two non-dynamic bodies, so a trigger
// on a kinematic, static or body-less collider is carried by a dynamic Box2D
// body that follows it before every step (one per body, shared by its
// triggers; one of its own for a body-less trigger); pairs of two body-less
// colliders are filtered out, so a trigger overlap is reported whenever at
// least one side has a Body2D.
//
// The subsystem must be destroyed before its world; it removes itself from it.

#include "platform/math/Vec.hpp"
#include "platform/physics2d/CollisionLayers.hpp"
#include "platform/scene/Subsystem.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class b2Body;

namespace platform {

class Body2D;
class Collider2D;
class SceneObject;
class World;

struct RayHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;
};

class Physics2D : public Subsystem {
public:
    explicit Physics2D(World& world);
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;
    ~Physics2D() override;

    void fixedStep(float seconds) override;
    // Reads world.sceneSettings()["physics"] (see CollisionLayers) and picks
    // up bodies and colliders enabled before the subsystem was added.
    void sceneLoaded() override;

    CollisionLayers& layers() { return layers_; }
    const CollisionLayers& layers() const { return layers_; }
    Vec2 gravity() const { return layers_.gravity(); }
    void setGravity(Vec2 gravity);

    // Queries see the colliders in the world now, triggers included, on the
    // layers of `layerMask` (bit N = layer N). Order is unspecified.
    std::vector<Collider2D*> overlapCircle(Vec2 center, float radius,
                                           std::uint32_t layerMask = CollisionLayers::allLayers);
    std::vector<Collider2D*> overlapPoint(Vec2 point, std::uint32_t layerMask = CollisionLayers::allLayers);
    // The nearest collider along a ray of `distance` world units; direction need not be unit.
    std::optional<RayHit2D> rayCast(Vec2 origin, Vec2 direction, float distance,
                                    std::uint32_t layerMask = CollisionLayers::allLayers, bool hitTriggers = true);

private:
    struct State;

    // The components report their lifecycle here from their own hooks.
    friend class Body2D;
    friend class Collider2D;
    void bodyEnabled(Body2D& body);
    void bodyDisabled(Body2D& body);
    void bodyGone(Body2D& body);
    void colliderEnabled(Collider2D& collider);
    void colliderDisabled(Collider2D& collider);
    void colliderGone(Collider2D& collider);
    float massOf(const Body2D& body) const;

    void sync();
    void markDirty(Collider2D& collider);
    void markDirty(Body2D& body);
    void buildBody(Body2D& body);
    // Resets body fields that are not finite or absurdly large, with one log line per body.
    void keepInputsSane(Body2D& body);
    void dropBody(Body2D& body);
    void unlistBody(Body2D& body);
    void rebuildCollider(Collider2D& collider);
    b2Body& carrierOf(Body2D& owner);
    void releaseCarrier(Body2D& owner);
    void carryTriggers(Body2D& body);
    void clearShapes(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    void releaseBoxes(SceneObject& compositeObject);
    void applyMass(Body2D& body);
    void prepareBodies();
    void prepareColliders();
    void writeBack();

    World& world_;
    CollisionLayers layers_;
    std::unique_ptr<State> state_;
    std::vector<Body2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Body2D*> dirtyBodies_;
    std::vector<Collider2D*> dirtyColliders_;
    std::uint32_t nextColliderId_ = 0;
    // The world's last transform version when the previous step ended: the
    // same at the next step means nothing has moved since.
    std::uint64_t settledVersion_ = ~std::uint64_t{0};
    bool locked_ = false;  // inside the Box2D step or the report delivery
};

} // namespace platform
