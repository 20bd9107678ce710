/*
 * Mirrors enabled colliders as Bullet rigid bodies, steps them and reports the pairs that began to
 * touch. Enabling and body changes only queue a collider in dirty_, and sync() later rebuilds or
 * removes it; a collider that goes is removed at once unless locked_ is set. fixedStep() holds
 * locked_ from the Bullet step to the last report, so colliders leave only afterwards. The user
 * pointer of a rigid body leads back to its collider, which is how contacts and ray hits are
 * traced to objects.
 */
#include "platform/physics3d/Physics3D.hpp"

#include "platform/physics3d/Body3D.hpp"
#include "platform/physics3d/Collider3D.hpp"
#include "platform/physics3d/Contact3D.hpp"
#include "platform/core/Log.hpp"
#include "platform/math/Sane.hpp"
#include "platform/scene/World.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cassert>
#include <memory>

namespace platform {

namespace {
// Manifold points within this distance count as touching.
constexpr float touchDistance = 1e-3f;

btVector3 toBullet(Vec3 v) { return btVector3(v.x, v.y, v.z); }
Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btTransform poseOf(const SceneObject& object)
{
    Quat q = object.rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(object.position()));
}

Collider3D* colliderOf(const btCollisionObject* o)
{
    return static_cast<Collider3D*>(o->getUserPointer());
}

// Bullet spreads NaN through the whole world from one absurd value: such
// fields of a body go back to a neutral value before the step.
bool keepInputsSane(Body3D& body, Vec3& pendingForce)
{
    // Each field is tested alone, so one refused value leaves the others as they were.
    bool refused = false;
    if (!within(body.mass, maxPhysicsInput)) body.mass = 1, refused = true;
    if (!within(body.velocity, maxPhysicsInput)) body.velocity = {}, refused = true;
    if (!within(pendingForce, maxPhysicsInput)) pendingForce = {}, refused = true;
    return refused;
}

bool dynamicBody(const Collider3D& c)
{
    Body3D* body = c.attachedBody();
    return body && body->bodyType == BodyType3D::Dynamic;
}
} // namespace

// Members are destroyed in reverse order, so the world goes before the solver, broadphase,
// dispatcher and configuration it points to.
struct Physics3D::State {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Physics3D::Physics3D(World& world) : world_(world), state_(std::make_unique<State>())
{
    state_->world.setGravity(toBullet(gravity_));
}

Physics3D::~Physics3D()
{
    world_.removeSubsystem(*this);
    // Clearing physics_ stops later hooks of these colliders from calling a dead subsystem.
    // unbuild() still needs the Bullet world, which lives until state_ is destroyed after this
    // body.
    for (Collider3D* c : colliders_) {
        unbuild(*c);
        c->physics_ = nullptr;
        c->listed_ = false;
    }
}

void Physics3D::setGravity(Vec3 gravity)
{
    gravity_ = gravity;
    state_->world.setGravity(toBullet(gravity));
    for (Collider3D* c : colliders_) {
        Body3D* body = c->attachedBody();
        if (c->rigid_ && body && body->useGravity) c->rigid_->setGravity(toBullet(gravity));
    }
}

void Physics3D::markDirty(Collider3D& collider)
{
    // The flag mirrors membership of dirty_, so a collider changed several times before a sync is
    // rebuilt once.
    if (collider.dirty_) return;
    collider.dirty_ = true;
    dirty_.push_back(&collider);
}

void Physics3D::colliderEnabled(Collider3D& collider)
{
    if (!collider.listed_) {
        collider.listed_ = true;
        // A collider gets a new id each time it joins the list; collect() orders and keys pairs by
        // these ids.
        collider.id_ = ++nextId_;
        colliders_.push_back(&collider);
    }
    markDirty(collider);
}

void Physics3D::colliderGone(Collider3D& collider)
{
    if (!collider.listed_) return;
    if (locked_) {
        markDirty(collider);  // leaves when the reports are over
        return;
    }
    unbuild(collider);
    // Forgetting its pairs means that a collider which comes back while still overlapping is
    // reported again.
    std::erase_if(touching_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
    std::erase(colliders_, &collider);
    std::erase(dirty_, &collider);
    collider.listed_ = false;
    collider.dirty_ = false;
}

void Physics3D::bodyChanged(Body3D& body)
{
    for (Collider3D* c : colliders_) {
        if (&c->object() == &body.object()) markDirty(*c);
    }
}

void Physics3D::sync()
{
    // Inside a report the queue just grows; fixedStep() syncs again once it has unlocked.
    if (locked_) return;
    while (!dirty_.empty()) {
        // The entry is taken off and its flag cleared before any work, so the collider can be
        // queued anew and colliderGone() can erase from dirty_ without upsetting the loop.
        Collider3D* c = dirty_.back();
        dirty_.pop_back();
        c->dirty_ = false;
        if (c->isActiveAndEnabled()) {
            build(*c);
        } else {
            colliderGone(*c);
        }
    }
}

void Physics3D::build(Collider3D& collider)
{
    // Starting from nothing lets the same code serve first builds and changes. If the shape is
    // refused below, rigid_ stays null and the step loops pass the collider over.
    unbuild(collider);
    SceneObject& object = collider.object();
    Body3D* body = collider.attachedBody();
    const bool dynamic = body && body->bodyType == BodyType3D::Dynamic;
    if (!saneShape(collider)) return;
    if (body) keepInputsSane(*body, body->pendingForce_);
    collider.child_ = collider.makeShape(object.lossyScale());
    auto* compound = new btCompoundShape(false, 1);
    // The compound carries the scaled offset: centre (1, 0, 0) at scale 2 sits at (2, 0, 0), while
    // the rigid body's origin stays at the object's position.
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), toBullet(Vec3::scale(collider.center, object.lossyScale()))),
                            collider.child_);
    collider.shape_ = compound;
    // Bullet takes mass 0 to mean immovable, so a dynamic body gets at least 0.001.
    const float mass = dynamic ? std::max(body->mass, 1e-3f) : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (dynamic) compound->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound, inertia);
    info.m_startWorldTransform = poseOf(object);
    collider.rigid_ = new btRigidBody(info);
    btRigidBody& rigid = *collider.rigid_;
    int flags = rigid.getCollisionFlags();
    if (!dynamic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // Bullet still makes manifolds for such an object, so collect() sees triggers, but the solver
    // pushes nothing apart.
    if (collider.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rigid.setCollisionFlags(flags);
    // Must be set before addRigidBody(), which otherwise gives the body the world's gravity.
    if (dynamic && !body->useGravity) rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bullet skips a pair when both objects are inactive, so every rigid body is kept awake.
    rigid.setActivationState(DISABLE_DEACTIVATION);
    rigid.setUserPointer(&collider);
    // Every pair is tested, static and kinematic ones included: triggers need them.
    state_->world.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    collider.seenVersion_ = object.transformVersion();
}

bool Physics3D::saneShape(Collider3D& collider)
{
    const Vec3 scale = collider.object().lossyScale();
    // A throwaway shape lets Bullet work out the radius whatever the collider's type, before
    // anything enters the world.
    std::unique_ptr<btCollisionShape> probe(collider.makeShape(scale));
    btVector3 centre;
    btScalar radius = 0;
    probe->getBoundingSphere(centre, radius);
    if (within(radius, maxCoordinate) && within(Vec3::scale(collider.center, scale), maxCoordinate)) return true;
    if (!collider.refusalLogged_) {
        // prepare() uses the same flag, so a collider logs one refusal of either kind, not one per
        // step.
        collider.refusalLogged_ = true;
        logWarning(collider.object().path() + ": a 3D collider whose size or centre is not finite or absurdly large is left out of the physics");
    }
    return false;
}

void Physics3D::unbuild(Collider3D& collider)
{
    // The body leaves the world before it is deleted, and its shapes go after it. A compound does
    // not own its children, so child_ is deleted separately. The null pointers make a second call
    // do nothing.
    if (collider.rigid_) {
        state_->world.removeRigidBody(collider.rigid_);
        delete collider.rigid_;
    }
    delete collider.shape_;
    delete collider.child_;
    collider.rigid_ = nullptr;
    collider.shape_ = nullptr;
    collider.child_ = nullptr;
}

void Physics3D::pushTransforms()
{
    for (Collider3D* c : colliders_) {
        if (!c->rigid_) continue;
        const std::uint64_t version = c->object().transformVersion();
        // Catches teleports and the kinematic moves of prepare(). writeBack() records the version
        // it causes, so a simulated pose is not fed back as a teleport.
        if (version == c->seenVersion_) continue;
        c->seenVersion_ = version;
        c->rigid_->setWorldTransform(poseOf(c->object()));
        // Ray tests search by bounding box, so without this a ray cast before the next step would
        // look in the old place.
        state_->world.updateSingleAabb(c->rigid_);
    }
}

void Physics3D::prepare(float seconds)
{
    for (Collider3D* c : colliders_) {
        Body3D* body = c->attachedBody();
        if (!c->rigid_) continue;
        // Equal values mean a mismatch: a body built as dynamic gives false on the right, and once
        // its type is Kinematic the left is false too.
        if ((body && body->bodyType == BodyType3D::Dynamic) == c->rigid_->isStaticOrKinematicObject()) {
            markDirty(*c);  // the body type changed: rebuilt below
            continue;
        }
        if (!body) continue;
        if (keepInputsSane(*body, body->pendingForce_) && !c->refusalLogged_) {
            c->refusalLogged_ = true;
            logWarning(c->object().path() + ": Body3D values that are not finite or absurdly large were reset before the physics step");
        }
        if (body->bodyType == BodyType3D::Kinematic) {
            if (body->velocity.x != 0 || body->velocity.y != 0 || body->velocity.z != 0) {
                // Only the object moves here; pushTransforms() at the end takes the new pose to
                // Bullet.
                c->object().setPosition(c->object().position() + body->velocity * seconds);
            }
            continue;
        }
        c->rigid_->setLinearVelocity(toBullet(body->velocity));
        // Set anew for each step, so a change of useGravity or of the world's gravity needs no
        // rebuild.
        c->rigid_->setGravity(body->useGravity ? toBullet(gravity_) : btVector3(0, 0, 0));
        c->rigid_->applyCentralForce(toBullet(body->pendingForce_));
        body->pendingForce_ = {};
    }
    pushTransforms();
}

void Physics3D::writeBack()
{
    for (Collider3D* c : colliders_) {
        if (!c->rigid_ || !dynamicBody(*c)) continue;
        const btTransform& pose = c->rigid_->getWorldTransform();
        const btQuaternion q = pose.getRotation();
        SceneObject& object = c->object();
        object.setPosition(fromBullet(pose.getOrigin()));
        object.setRotation(Quat{static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
                                static_cast<float>(q.w())});
        c->seenVersion_ = object.transformVersion();
        // The next prepare() hands this velocity back to Bullet, so motion carries on unless a
        // behaviour changes it.
        c->attachedBody()->velocity = fromBullet(c->rigid_->getLinearVelocity());
    }
}

void Physics3D::collect()
{
    next_.clear();
    btDispatcher& dispatcher = *state_->world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        Collider3D* c0 = colliderOf(m.getBody0());
        Collider3D* c1 = colliderOf(m.getBody1());
        if (!c0 || !c1 || (!c0->attachedBody() && !c1->attachedBody())) continue;
        for (int p = 0; p < m.getNumContacts(); ++p) {
            const btManifoldPoint& point = m.getContactPoint(p);
            // Manifolds can hold points of shapes that are near but apart: a gap of 0.0005 counts
            // as touching, 0.002 does not.
            if (point.getDistance() > touchDistance) continue;
            const Vec3 normalOn1 = fromBullet(point.m_normalWorldOnB);  // from body1 towards body0
            // The lower id becomes a, whichever body Bullet lists first. Ids 7 and 3 give a = 3, b
            // = 7 and the key 3 * 2^32 + 7, the same at each step. The normal is negated when a is
            // body1, so it runs from b towards a.
            const bool first0 = c0->id_ < c1->id_;
            Pair pair;
            pair.a = first0 ? c0 : c1;
            pair.b = first0 ? c1 : c0;
            pair.key = (std::uint64_t(pair.a->id_) << 32) | pair.b->id_;
            pair.point = fromBullet(point.getPositionWorldOnB());
            pair.normal = first0 ? normalOn1 : -normalOn1;
            next_.push_back(pair);
            break;
        }
    }
    std::sort(next_.begin(), next_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    next_.erase(std::unique(next_.begin(), next_.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                next_.end());
    begins_.clear();
    // Both lists are sorted by key, as set_difference needs: keys {1, 2, 3} now against {2, 3}
    // before leave {1}. The swap then makes this step's pairs the ones to compare with next time.
    std::set_difference(next_.begin(), next_.end(), touching_.begin(), touching_.end(), std::back_inserter(begins_),
                        [](const Pair& x, const Pair& y) { return x.key < y.key; });
    touching_.swap(next_);
}

void Physics3D::deliver(Collider3D& self, Collider3D& other, Vec3 point, Vec3 normal)
{
    // An earlier report of the same step may have disabled or destroyed either side, so this is
    // checked at each delivery.
    if (!self.isActiveAndEnabled() || !other.isActiveAndEnabled()) return;
    if (self.object().destroying() || other.object().destroying()) return;
    Contact3D contact{&other, &other.object(), other.attachedBody(), &self, point, normal};
    const bool trigger = self.isTrigger || other.isTrigger;
    auto receivers = self.object().components();
    for (const auto& b : receivers) {
        trigger ? b->onTriggerBegin3D(contact) : b->onContactBegin3D(contact);
    }
}

void Physics3D::fixedStep(float seconds)
{
    sync();
    prepare(seconds);
    // Rebuilds the colliders whose body type prepare() found changed, before Bullet steps.
    sync();
    locked_ = true;
    // With no substeps allowed, Bullet advances once by exactly `seconds` instead of dividing time
    // by its own clock.
    state_->world.stepSimulation(seconds, 0);
    writeBack();
    collect();
    for (const Pair& p : begins_) {
        deliver(*p.a, *p.b, p.point, p.normal);
        // The normal is turned round so that it points towards the receiver in both reports.
        deliver(*p.b, *p.a, p.point, -p.normal);
    }
    locked_ = false;
    sync();
}

std::optional<RayHit3D> Physics3D::rayCast(Vec3 origin, Vec3 direction, float maxDistance)
{
    // Brings in changes made since the last step. During a report sync() returns at once, so the
    // ray still meets the colliders as they were built for the step.
    sync();
    pushTransforms();
    const Vec3 unit = direction.normalized();
    // Written as a negated comparison so that a NaN distance is turned away too.
    if ((unit.x == 0 && unit.y == 0 && unit.z == 0) || !(maxDistance > 0)) return std::nullopt;
    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + unit * maxDistance);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    state_->world.rayTest(from, to, result);
    if (!result.hasHit()) return std::nullopt;
    Collider3D* hit = colliderOf(result.m_collisionObject);
    if (!hit) return std::nullopt;
    // The fraction runs from 0 to 1 along the ray: 0.25 of a 1000 unit ray is a distance of 250.
    return RayHit3D{hit, &hit->object(), fromBullet(result.m_hitPointWorld), fromBullet(result.m_hitNormalWorld),
                    static_cast<float>(result.m_closestHitFraction) * maxDistance};
}

} // namespace platform
