#include "platform/physics2d/Physics2D.hpp"

#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/Collider2D.hpp"
#include "platform/physics2d/CompositeCollider2D.hpp"
#include "platform/physics2d/ContactTracker2D.hpp"
#include "platform/physics2d/ShapeBuilder2D.hpp"
#include "platform/core/Log.hpp"
#include "platform/math/Sane.hpp"
#include "platform/scene/World.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

namespace {
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
constexpr float degrees = 180.0f / b2_pi;

Collider2D* colliderOf(b2Fixture* fixture)
{
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

b2BodyType toBox2D(BodyType2D type)
{
    switch (type) {
    case BodyType2D::Kinematic: return b2_kinematicBody;
    case BodyType2D::Static: return b2_staticBody;
    case BodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

// The layer matrix, since Box2D's 16 category bits cannot hold 32 layers.
// A field outside its bounds goes back to `fallback`; true when one did.
bool reset(float& value, float limit, float fallback)
{
    if (within(value, limit)) return false;
    value = fallback;
    return true;
}

bool reset(Vec2& value, float limit)
{
    if (within(value, limit)) return false;
    value = {};
    return true;
}

// A Box2D body without gravity, placed where `placeOf` is.
b2Body& followerAt(b2World& world, const SceneObject& placeOf, b2BodyType type, bool enabled)
{
    b2BodyDef def;
    def.type = type;
    const Vec3 p = placeOf.position();
    def.position.Set(p.x, p.y);
    def.angle = zAngleOf(placeOf.rotation());
    def.gravityScale = 0;
    def.fixedRotation = true;
    def.allowSleep = false;
    def.enabled = enabled;
    return *world.CreateBody(&def);
}

class LayerFilter : public b2ContactFilter {
public:
    explicit LayerFilter(const CollisionLayers& layers) : layers_(layers) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override
    {
        Collider2D* ca = colliderOf(a);
        Collider2D* cb = colliderOf(b);
        if (!ca || !cb) return true;
        // A trigger carried beside its body (see rebuildCollider) still never
        // meets its own body's colliders, as fixtures of one body never do.
        if (ca->attachedBody() && ca->attachedBody() == cb->attachedBody()) return false;
        // Two body-less colliders never report, trigger or not.
        if (!ca->attachedBody() && !cb->attachedBody()) return false;
        return layers_.collide(ca->object().layer(), cb->object().layer());
    }

private:
    const CollisionLayers& layers_;
};
} // namespace

struct Physics2D::State {
    explicit State(const CollisionLayers& layers) : world(b2Vec2(layers.gravity().x, layers.gravity().y)), filter(layers)
    {
        world.SetContactFilter(&filter);
        world.SetContactListener(&tracker);
        world.SetAllowSleeping(false);
    }
    ~State() { world.SetContactListener(nullptr); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ContactTracker2D tracker;
    b2World world;
    LayerFilter filter;
};

Physics2D::Physics2D(World& world) : world_(world), state_(std::make_unique<State>(layers_)) {}

Physics2D::~Physics2D()
{
    world_.removeSubsystem(*this);
    // The b2World frees every body and fixture; components only forget us.
    for (Body2D* b : bodies_) {
        b->physics_ = nullptr;
        b->body_ = nullptr;
        b->carrier_ = nullptr;
        b->carriedTriggers_ = 0;
    }
    for (Collider2D* c : colliders_) {
        c->physics_ = nullptr;
        c->fixtures_.clear();
        c->follower_ = nullptr;
        c->carried_ = false;
    }
}

void Physics2D::setGravity(Vec2 gravity)
{
    layers_.setGravity(gravity);
    state_->world.SetGravity(b2Vec2(gravity.x, gravity.y));
}

void Physics2D::sceneLoaded()
{
    const nlohmann::json& settings = world_.sceneSettings();
    layers_.load(settings.is_object() ? settings.value("physics", nlohmann::json()) : nlohmann::json(),
                 "scene \"" + world_.activeSceneName() + "\" settings");
    state_->world.SetGravity(b2Vec2(layers_.gravity().x, layers_.gravity().y));
    for (Body2D* b : world_.components<Body2D>().toVector()) {
        if (!b->physics_ && !b->destroying()) {
            b->physics_ = this;
            bodyEnabled(*b);
        }
    }
    for (Collider2D* c : world_.components<Collider2D>().toVector()) {
        if (!c->physics_ && !c->destroying()) {
            c->physics_ = this;
            colliderEnabled(*c);
        }
    }
    for (Collider2D* c : colliders_) c->builtLayer_ = -1;  // the matrix may have changed
}

// ---- membership ----

void Physics2D::markDirty(Collider2D& collider)
{
    if (collider.dirty_) return;
    collider.dirty_ = true;
    dirtyColliders_.push_back(&collider);
}

void Physics2D::markDirty(Body2D& body)
{
    if (body.dirty_) return;
    body.dirty_ = true;
    dirtyBodies_.push_back(&body);
}

void Physics2D::bodyEnabled(Body2D& body)
{
    if (!body.listed_) {
        body.listed_ = true;
        bodies_.push_back(&body);
    }
    markDirty(body);
}

void Physics2D::bodyDisabled(Body2D& body)
{
    if (locked_) {
        markDirty(body);
        return;
    }
    unlistBody(body);
    // A disabled body holds no pointer to us: it may outlive this world.
    body.physics_ = nullptr;
}

void Physics2D::bodyGone(Body2D& body)
{
    assert(!locked_ && "bodies are destroyed at the end of the frame");
    unlistBody(body);
    body.physics_ = nullptr;
}

void Physics2D::colliderEnabled(Collider2D& collider)
{
    if (!collider.listed_) {
        collider.listed_ = true;
        collider.id_ = ++nextColliderId_;
        colliders_.push_back(&collider);
    }
    markDirty(collider);
}

void Physics2D::colliderDisabled(Collider2D& collider)
{
    if (locked_) {
        collider.forget_ = true;
        markDirty(collider);
        return;
    }
    removeCollider(collider);
    // A disabled collider holds no pointer to us: it may outlive this world.
    collider.physics_ = nullptr;
}

void Physics2D::colliderGone(Collider2D& collider)
{
    assert(!locked_ && "colliders are destroyed at the end of the frame");
    removeCollider(collider);
    collider.physics_ = nullptr;
}

void Physics2D::removeCollider(Collider2D& collider)
{
    if (!collider.listed_) return;
    state_->tracker.forget(collider);
    clearShapes(collider);
    if (auto* box = dynamic_cast<BoxCollider2D*>(&collider); box && box->usedByComposite) {
        if (CompositeCollider2D* composite = box->composite()) markDirty(*composite);
    }
    collider.listed_ = false;
    if (dynamic_cast<CompositeCollider2D*>(&collider)) releaseBoxes(collider.object());
    collider.dirty_ = false;
    collider.forget_ = false;
    std::erase(colliders_, &collider);
    std::erase(dirtyColliders_, &collider);
}

void Physics2D::clearShapes(Collider2D& collider)
{
    if (collider.follower_) {
        state_->world.DestroyBody(collider.follower_);  // takes its fixtures along
        collider.follower_ = nullptr;
    } else {
        for (b2Fixture* f : collider.fixtures_) f->GetBody()->DestroyFixture(f);
        if (collider.carried_) {
            releaseCarrier(*collider.body_);
        } else if (collider.body_ && collider.body_->body_) {
            collider.body_->builtMass_ = -1;
        }
    }
    collider.fixtures_.clear();
    collider.carried_ = false;
    collider.body_ = nullptr;
}

// ---- deferred changes ----

void Physics2D::sync()
{
    if (locked_) return;
    // Bodies first: colliders look for the body they belong to.
    while (!dirtyBodies_.empty()) {
        Body2D* body = dirtyBodies_.back();
        dirtyBodies_.pop_back();
        body->dirty_ = false;
        if (body->isActiveAndEnabled()) {
            buildBody(*body);
        } else {
            unlistBody(*body);
            body->physics_ = nullptr; // found again when enabled
        }
    }
    // Rebuilding a box may mark its composite; keep going until none is left.
    while (!dirtyColliders_.empty()) {
        Collider2D* collider = dirtyColliders_.back();
        dirtyColliders_.pop_back();
        collider->dirty_ = false;
        if (collider->forget_) {
            state_->tracker.forget(*collider);
            collider->forget_ = false;
        }
        if (collider->isActiveAndEnabled()) {
            rebuildCollider(*collider);
        } else {
            removeCollider(*collider);
            collider->physics_ = nullptr; // found again when enabled
        }
    }
}

void Physics2D::keepInputsSane(Body2D& body)
{
    // Any behaviour may write these fields; Box2D asserts or spreads NaN on absurd ones.
    bool refused = reset(body.gravityScale, maxPhysicsInput, 1);
    refused |= reset(body.mass, maxPhysicsInput, 1);
    refused |= reset(body.linearDrag, maxPhysicsInput, 0);
    refused |= reset(body.angularDrag, maxPhysicsInput, 0.05f);
    refused |= reset(body.velocity, maxPhysicsInput);
    refused |= reset(body.angularVelocity, maxPhysicsInput, 0);
    refused |= reset(body.pendingForce_, maxPhysicsInput);
    refused |= reset(body.pendingTorque_, maxPhysicsInput, 0);
    refused |= reset(body.pendingAngularImpulse_, maxPhysicsInput, 0);
    if (refused && !body.refusalLogged_) {
        body.refusalLogged_ = true;
        logWarning(body.object().path() + ": Body2D values that are not finite or absurdly large were reset before the physics step");
    }
}

void Physics2D::buildBody(Body2D& body)
{
    if (body.body_) return;
    keepInputsSane(body);
    SceneObject& object = body.object();
    b2BodyDef def;
    def.type = toBox2D(body.bodyType);
    Vec3 p = object.position();
    def.position.Set(p.x, p.y);
    def.angle = zAngleOf(object.rotation());
    def.allowSleep = false;
    def.fixedRotation = body.freezeRotation;
    def.gravityScale = body.gravityScale;
    def.linearDamping = body.linearDrag;
    def.angularDamping = body.angularDrag;
    def.linearVelocity.Set(body.velocity.x, body.velocity.y);
    def.angularVelocity = body.angularVelocity / degrees;
    def.enabled = body.simulated;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    body.body_ = state_->world.CreateBody(&def);
    body.builtType_ = body.bodyType;
    body.builtMass_ = -1;
    body.syncedVersion_ = object.transformVersion();
    body.writtenAngle_ = def.angle;
    // Colliders of its hierarchy now belong to it.
    for (Collider2D* c : colliders_) {
        if (&c->object() == &object || c->object().isChildOf(object)) markDirty(*c);
    }
}

void Physics2D::dropBody(Body2D& body)
{
    if (!body.body_) return;
    for (Collider2D* c : colliders_) {
        if (c->body_ != &body) continue;
        if (c->carried_) {
            clearShapes(*c);  // a carried trigger: the carrier goes with the last one
        } else {
            c->fixtures_.clear();  // destroyed with the body
            c->body_ = nullptr;
        }
        markDirty(*c);
    }
    state_->world.DestroyBody(body.body_);
    body.body_ = nullptr;
}

void Physics2D::unlistBody(Body2D& body)
{
    dropBody(body);
    body.listed_ = false;
    body.dirty_ = false;
    std::erase(bodies_, &body);
    std::erase(dirtyBodies_, &body);
}

void Physics2D::rebuildCollider(Collider2D& collider)
{
    clearShapes(collider);
    SceneObject& object = collider.object();
    collider.rememberShape();
    collider.seenVersion_ = object.transformVersion();
    collider.builtScale_ = object.lossyScale();
    collider.builtLayer_ = object.layer();
    if (collider.merged()) {
        // Merged, the box leaves the world as itself, like a disabled collider.
        state_->tracker.forget(collider);
        if (auto* box = dynamic_cast<BoxCollider2D*>(&collider)) markDirty(*box->composite());
        return;
    }
    Body2D* owner = nullptr;
    for (SceneObject* o = &object; o && !owner; o = o->parent()) {
        if (auto* b = o->get<Body2D>(); b && b->body_ && b->isActiveAndEnabled()) owner = b;
    }
    // Box2D pairs nothing between two non-dynamic bodies, yet a trigger on a
    // kinematic, static or body-less collider must report overlaps with other
    // non-dynamic colliders. Such triggers are carried by a dynamic Box2D body
    // without gravity or mass effects (sensors push nothing): one per body,
    // shared by all its triggers, following the body before every step; a
    // body-less trigger has one of its own, following its transform. Box2D's
    // own sensor contacts then report their overlaps. The contact filter keeps
    // them away from their own body's colliders and from body-less partners.
    const bool carried = collider.isTrigger && (!owner || owner->bodyType != BodyType2D::Dynamic);
    b2Body* target = nullptr;
    if (owner) {
        collider.body_ = owner;
        collider.builtPlacement_ = object.transformVersionBelow(owner->object());
    }
    if (owner && !carried) {
        target = owner->body_;
    } else if (owner) {
        target = &carrierOf(*owner);
        collider.carried_ = true;
    } else {
        collider.follower_ = &followerAt(state_->world, object, carried ? b2_dynamicBody : b2_staticBody, true);
        target = collider.follower_;
    }
    if (dynamic_cast<CompositeCollider2D*>(&collider)) releaseBoxes(object);
    // The body's frame is its object's transform, which leads Box2D's between
    // steps: a body moved since the last step is teleported only after this
    // rebuild, and its new shapes must sit where the object now is.
    const SceneObject& frameObject = owner ? owner->object() : object;
    const Vec3 origin = frameObject.position();
    ShapeBuilder2D builder(*target, origin.xy(), zAngleOf(frameObject.rotation()), collider.isTrigger, collider,
                           collider.fixtures_);
    collider.buildShapes(builder);
    if (builder.refusedShape() && !collider.shapeRefusalLogged_) {
        collider.shapeRefusalLogged_ = true;
        logWarning(object.path() + ": a collider shape with a size, offset or point that is not finite or absurdly large "
                                "is left out of the physics");
    }
    if (owner && !carried) owner->builtMass_ = -1;
}


b2Body& Physics2D::carrierOf(Body2D& owner)
{
    if (!owner.carrier_) owner.carrier_ = &followerAt(state_->world, owner.object(), b2_dynamicBody, owner.simulated);
    ++owner.carriedTriggers_;
    return *owner.carrier_;
}

void Physics2D::releaseCarrier(Body2D& owner)
{
    if (--owner.carriedTriggers_ > 0) return;
    state_->world.DestroyBody(owner.carrier_);
    owner.carrier_ = nullptr;
}

void Physics2D::carryTriggers(Body2D& body)
{
    b2Body& carrier = *body.carrier_;
    const b2Body& b = *body.body_;
    if (carrier.IsEnabled() != b.IsEnabled()) carrier.SetEnabled(b.IsEnabled());
    const b2Transform& to = b.GetTransform();
    const b2Transform& at = carrier.GetTransform();
    if (to.p != at.p || to.q.s != at.q.s || to.q.c != at.q.c) carrier.SetTransform(to.p, b.GetAngle());
}

void Physics2D::releaseBoxes(SceneObject& compositeObject)
{
    // Boxes built on their own before the composite came, or left alone by it,
    // rebuild as merged or as themselves. Merged boxes have no shapes, so this ends.
    for (BoxCollider2D* box : compositeObject.getAllInChildren<BoxCollider2D>()) {
        if (box->usedByComposite && box->listed_ && (box->inWorld() || !box->composite())) markDirty(*box);
    }
}

float Physics2D::massOf(const Body2D& body) const
{
    // A positive mass field wins over the shapes' mass (see applyMass), even before the next step.
    if (body.mass > 0 || !body.body_) return body.mass;
    return body.body_->GetMass();
}

void Physics2D::applyMass(Body2D& body)
{
    b2Body& b = *body.body_;
    b.ResetMassData();
    if (b.GetType() == b2_dynamicBody && body.mass > 0) {
        b2MassData data;
        b.GetMassData(&data);
        const float shapeMass = data.mass > 0 ? data.mass : 1;
        data.I = data.I * body.mass / shapeMass;
        data.mass = body.mass;
        b.SetMassData(&data);
    }
    body.builtMass_ = body.mass;
}

// ---- the step ----

void Physics2D::prepareBodies()
{
    for (Body2D* body : bodies_) {
        if (!body->body_) continue;
        keepInputsSane(*body);
        b2Body& b = *body->body_;
        if (body->bodyType != body->builtType_) {
            b.SetType(toBox2D(body->bodyType));
            body->builtType_ = body->bodyType;
            body->builtMass_ = -1;
            // Its triggers move onto or off a carrier of their own.
            for (Collider2D* c : colliders_) {
                if (c->body_ == body && c->isTrigger) markDirty(*c);
            }
        }
        if (b.IsEnabled() != body->simulated) b.SetEnabled(body->simulated);
        if (b.IsFixedRotation() != body->freezeRotation) {
            b.SetFixedRotation(body->freezeRotation);
            body->builtMass_ = -1;
        }
        if (body->builtMass_ != body->mass) applyMass(*body);
        b.SetGravityScale(body->gravityScale);
        b.SetLinearDamping(body->linearDrag);
        b.SetAngularDamping(body->angularDrag);
        SceneObject& object = body->object();
        if (std::uint64_t version = object.transformVersion(); version != body->syncedVersion_) {
            Vec3 p = object.position();
            b.SetTransform(b2Vec2(p.x, p.y), zAngleOf(object.rotation()));
            body->syncedVersion_ = version;
            body->writtenAngle_ = b.GetAngle();
        }
        b.SetLinearVelocity(b2Vec2(body->velocity.x, body->velocity.y));
        b.SetAngularVelocity(body->angularVelocity / degrees);
        if (body->pendingForce_.x != 0 || body->pendingForce_.y != 0) {
            b.ApplyForceToCenter(b2Vec2(body->pendingForce_.x, body->pendingForce_.y), true);
        }
        if (body->pendingTorque_ != 0) b.ApplyTorque(body->pendingTorque_, true);
        if (body->pendingAngularImpulse_ != 0) b.ApplyAngularImpulse(body->pendingAngularImpulse_, true);
        body->pendingForce_ = {};
        body->pendingTorque_ = 0;
        body->pendingAngularImpulse_ = 0;
    }
}

void Physics2D::prepareColliders()
{
    for (Body2D* body : bodies_) {
        if (body->carrier_ && body->body_) carryTriggers(*body);
    }
    // Steps of one frame mostly follow each other with nothing moved but the
    // bodies Box2D itself moved, which carry their colliders along.
    const bool anythingMoved = world_.lastTransformVersion() != settledVersion_;
    // Index loop: a rebuild can create a follower but never changes the list.
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D& c = *colliders_[i];
        if (c.shapeChanged()) {
            rebuildCollider(c);
            continue;
        }
        if (c.fixtures_.empty()) continue;
        SceneObject& object = c.object();
        if (object.layer() != c.builtLayer_) {
            for (b2Fixture* f : c.fixtures_) f->Refilter();
            c.builtLayer_ = object.layer();
        }
        if (!anythingMoved) continue;
        const std::uint64_t version = object.transformVersion();
        if (version == c.seenVersion_) continue;
        c.seenVersion_ = version;
        const Vec3 scale = object.lossyScale();
        if (!(scale == c.builtScale_)) {
            rebuildCollider(c);
        } else if (c.follower_) {
            const Vec3 p = object.position();
            c.follower_->SetTransform(b2Vec2(p.x, p.y), zAngleOf(object.rotation()));
        } else if (c.body_ && object.transformVersionBelow(c.body_->object()) != c.builtPlacement_) {
            // Compared by version, not by a round trip through world space: a
            // tile on a moving chunk would differ in its last bits and lose
            // its fixtures and their contacts at every move.
            rebuildCollider(c);
        }
    }
}

void Physics2D::writeBack()
{
    for (Body2D* body : bodies_) {
        if (!body->body_ || body->bodyType == BodyType2D::Static || !body->simulated) continue;
        const b2Body& b = *body->body_;
        SceneObject& object = body->object();
        const b2Vec2 p = b.GetPosition();
        const Vec3 old = object.position();
        if (p.x != old.x || p.y != old.y) object.setPosition({p.x, p.y, old.z});
        if (!body->freezeRotation && b.GetAngle() != body->writtenAngle_) {
            object.setRotation(Quat::euler(0, 0, b.GetAngle() * degrees));
            body->writtenAngle_ = b.GetAngle();
        }
        body->syncedVersion_ = object.transformVersion();
        body->velocity = {b.GetLinearVelocity().x, b.GetLinearVelocity().y};
        body->angularVelocity = b.GetAngularVelocity() * degrees;
    }
}

void Physics2D::fixedStep(float seconds)
{
    sync();
    prepareBodies();
    prepareColliders();
    sync();  // composites whose boxes changed
    locked_ = true;
    state_->world.Step(seconds, velocityIterations, positionIterations);
    writeBack();
    // Moves made by the reports below are seen at the next step.
    settledVersion_ = world_.lastTransformVersion();
    state_->tracker.collect();
    state_->tracker.deliver();
    locked_ = false;
    sync();
}

// ---- queries ----

namespace {
bool onLayers(const Collider2D& c, std::uint32_t mask)
{
    return (mask >> c.object().layer()) & 1u;
}

void addOnce(std::vector<Collider2D*>& out, Collider2D* c)
{
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}
} // namespace

std::vector<Collider2D*> Physics2D::overlapCircle(Vec2 center, float radius, std::uint32_t layerMask)
{
    sync();
    b2CircleShape circle;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = radius;
    struct Query : b2QueryCallback {
        b2CircleShape* circle;
        std::uint32_t mask;
        std::vector<Collider2D*> out;
        bool ReportFixture(b2Fixture* f) override
        {
            Collider2D* c = colliderOf(f);
            if (c && onLayers(*c, mask) &&
                b2TestOverlap(circle, 0, f->GetShape(), 0, b2Transform(b2Vec2_zero, b2Rot(0)), f->GetBody()->GetTransform())) {
                addOnce(out, c);
            }
            return true;
        }
    } query;
    query.circle = &circle;
    query.mask = layerMask;
    b2AABB box;
    box.lowerBound.Set(center.x - radius, center.y - radius);
    box.upperBound.Set(center.x + radius, center.y + radius);
    state_->world.QueryAABB(&query, box);
    return std::move(query.out);
}

std::vector<Collider2D*> Physics2D::overlapPoint(Vec2 point, std::uint32_t layerMask)
{
    sync();
    struct Query : b2QueryCallback {
        b2Vec2 point;
        std::uint32_t mask;
        std::vector<Collider2D*> out;
        bool ReportFixture(b2Fixture* f) override
        {
            Collider2D* c = colliderOf(f);
            if (c && onLayers(*c, mask) && f->TestPoint(point)) addOnce(out, c);
            return true;
        }
    } query;
    query.point.Set(point.x, point.y);
    query.mask = layerMask;
    b2AABB box;
    box.lowerBound = query.point - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = query.point + b2Vec2(b2_linearSlop, b2_linearSlop);
    state_->world.QueryAABB(&query, box);
    return std::move(query.out);
}

std::optional<RayHit2D> Physics2D::rayCast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask,
                                           bool hitTriggers)
{
    sync();
    const Vec2 unit = direction.normalized();
    if ((unit.x == 0 && unit.y == 0) || !(distance > 0)) return std::nullopt;
    struct Ray : b2RayCastCallback {
        std::uint32_t mask;
        bool triggers;
        std::optional<RayHit2D> hit;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override
        {
            Collider2D* c = colliderOf(f);
            if (!c || !onLayers(*c, mask) || (f->IsSensor() && !triggers)) return -1;
            hit = RayHit2D{c, {point.x, point.y}, {normal.x, normal.y}, fraction};
            return fraction;
        }
    } ray;
    ray.mask = layerMask;
    ray.triggers = hitTriggers;
    const Vec2 end = origin + unit * distance;
    state_->world.RayCast(&ray, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    if (ray.hit) ray.hit->distance *= distance;
    return ray.hit;
}

} // namespace platform

// Box2D times every step, island and contact solve into b2World::GetProfile(),
// which nothing here reads; its clock reads cost about a tenth of a step on
// these machines. The library is used as it is: these definitions take the
// place of its timer for its calls (an executable's definition comes before a
// shared library's own), so the profile reads zero and no clock is read.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }
