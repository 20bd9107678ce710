#pragma once
// The common part of 2D colliders. A collider belongs to the Body2D on its own
// object or on its nearest ancestor; without one it is a static collider that
// follows its transform. It is in the world while it is enabled on an active
// object (onEnable joins, onDisable/onDestroy leave; changes made inside a
// report take effect when the step ends).
//
// Reports (onContactBegin/Stay/End, onTriggerBegin/Stay/End) go to every
// behaviour on the collider's own object, disabled ones included. A collider
// is a trigger when isTrigger is set; a pair with a trigger reports as a
// trigger overlap. Disabling a collider forgets its overlaps without end
// reports; re-enabled, they begin again at the next step.

#include "platform/math/Vec.hpp"
#include "platform/scene/Behaviour.hpp"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace platform {

class Body2D;
class Physics2D;
class ShapeBuilder2D;

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger = false;
    Vec2 offset{};  // in the object's local space, before its scale

    // The body this collider moves with, or nullptr (valid between steps).
    Body2D* attachedBody() const { return body_; }
    // Joined the simulation (enabled on an active object, not merged).
    bool inWorld() const { return !fixtures_.empty(); }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    // Adds this collider's shapes (the object's transform applied).
    virtual void buildShapes(ShapeBuilder2D& out) const = 0;
    // Whether a field the shapes depend on changed since rememberShape(); a
    // change rebuilds the shapes. Checked before every step, so kept cheap.
    virtual bool shapeChanged() const { return offset != builtOffset_ || isTrigger != builtTrigger_; }
    virtual void rememberShape()
    {
        builtOffset_ = offset;
        builtTrigger_ = isTrigger;
    }
    // A box merged into a composite builds nothing itself.
    virtual bool merged() const { return false; }

private:
    friend class Physics2D;
    friend class CompositeCollider2D;
    friend class ContactTracker2D;

    Physics2D* physics_ = nullptr;
    std::uint32_t id_ = 0;
    Body2D* body_ = nullptr;
    b2Body* follower_ = nullptr;  // the Box2D body of a body-less collider
    bool carried_ = false;        // its fixtures sit on its body's carrier
    std::vector<b2Fixture*> fixtures_;
    Vec2 builtOffset_{};
    bool builtTrigger_ = false;
    std::uint64_t seenVersion_ = 0;
    Vec3 builtScale_{};
    // Body-child colliders: the transform version of the objects between the
    // collider and its body's object. Only those place it on the body; the
    // body's own moves carry its shapes along.
    std::uint64_t builtPlacement_ = 0;
    int builtLayer_ = 0;
    bool listed_ = false;
    bool dirty_ = false;
    bool forget_ = false;
    bool shapeRefusalLogged_ = false;
};

} // namespace platform
