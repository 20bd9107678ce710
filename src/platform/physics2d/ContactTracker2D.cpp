#include "platform/physics2d/ContactTracker2D.hpp"

#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/Collider2D.hpp"
#include "platform/physics2d/CollisionLayers.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/scene/SceneObject.hpp"

#include <algorithm>

namespace platform {

namespace {
Collider2D* colliderOf(b2Fixture* fixture)
{
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

bool reporting(const Collider2D& c)
{
    return c.inWorld() && c.isActiveAndEnabled() && !c.object().destroying();
}
} // namespace

void ContactTracker2D::addPair(Collider2D& x, Collider2D& y, bool trigger, Vec2 point, Vec2 normalXY)
{
    if (&x == &y) return;
    const bool xFirst = x.id_ < y.id_;
    Pair p;
    p.a = xFirst ? &x : &y;
    p.b = xFirst ? &y : &x;
    p.key = (std::uint64_t(p.a->id_) << 32) | p.b->id_;
    p.trigger = trigger;
    p.point = point;
    p.normal = xFirst ? normalXY : -normalXY;
    next_.push_back(p);
}

void ContactTracker2D::addContacts(b2World& world)
{
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        Collider2D* ca = colliderOf(fa);
        Collider2D* cb = colliderOf(fb);
        if (!ca || !cb) continue;
        const bool trigger = fa->IsSensor() || fb->IsSensor();
        Vec2 point{}, normal{};
        if (!trigger) {
            b2WorldManifold manifold;
            c->GetWorldManifold(&manifold);
            normal = {manifold.normal.x, manifold.normal.y};
            if (c->GetManifold()->pointCount > 0) point = {manifold.points[0].x, manifold.points[0].y};
        }
        addPair(*ca, *cb, trigger, point, normal);
    }
}

void ContactTracker2D::addStillTriggers(b2World& world, const std::vector<Collider2D*>& colliders,
                                        const CollisionLayers& layers)
{
    struct Query : b2QueryCallback {
        ContactTracker2D* tracker;
        const CollisionLayers* layers;
        Collider2D* trigger;
        b2Fixture* fixture;
        bool ReportFixture(b2Fixture* other) override
        {
            Collider2D* c = colliderOf(other);
            if (!c || c == trigger || other->GetBody()->GetType() == b2_dynamicBody) return true;
            if (!trigger->attachedBody() && !c->attachedBody()) return true;
            if (!layers->collide(trigger->object().layer(), c->object().layer())) return true;
            if (b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, fixture->GetBody()->GetTransform(),
                              other->GetBody()->GetTransform())) {
                tracker->addPair(*trigger, *c, true, {}, {});
            }
            return true;
        }
    } query;
    query.tracker = this;
    query.layers = &layers;
    for (Collider2D* c : colliders) {
        if (!c->isTrigger || c->fixtures_.empty()) continue;
        b2Body* body = c->fixtures_.front()->GetBody();
        if (body->GetType() == b2_dynamicBody || !body->IsEnabled()) continue;
        query.trigger = c;
        for (b2Fixture* f : c->fixtures_) {
            query.fixture = f;
            world.QueryAABB(&query, f->GetAABB(0));
        }
    }
}

void ContactTracker2D::collect(b2World& world, const std::vector<Collider2D*>& colliders, const CollisionLayers& layers)
{
    next_.clear();
    addContacts(world);
    addStillTriggers(world, colliders, layers);
    // Solid pairs sort before trigger pairs of the same key, so a pair keeps its contact point.
    std::sort(next_.begin(), next_.end(),
              [](const Pair& x, const Pair& y) { return x.key != y.key ? x.key < y.key : x.trigger < y.trigger; });
    next_.erase(std::unique(next_.begin(), next_.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                next_.end());
    diff();
    current_.swap(next_);
}

void ContactTracker2D::diff()
{
    reports_.clear();
    auto was = current_.begin();
    auto now = next_.begin();
    while (was != current_.end() || now != next_.end()) {
        if (now == next_.end() || (was != current_.end() && was->key < now->key)) {
            reports_.push_back({Phase::End, *was++});
        } else if (was == current_.end() || now->key < was->key) {
            reports_.push_back({Phase::Begin, *now++});
        } else {
            reports_.push_back({Phase::Stay, *now++});
            ++was;
        }
    }
}

void ContactTracker2D::forget(const Collider2D& collider)
{
    std::erase_if(current_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
    std::erase_if(reports_, [&](const Report& r) { return r.pair.a == &collider || r.pair.b == &collider; });
}

void ContactTracker2D::deliver()
{
    // Index-based: a collider that leaves during delivery is only marked, never erased here.
    for (std::size_t i = 0; i < reports_.size(); ++i) {
        const Report report = reports_[i];
        deliverTo(*report.pair.a, *report.pair.b, report.pair, report.phase);
        deliverTo(*report.pair.b, *report.pair.a, report.pair, report.phase);
    }
    reports_.clear();
}

void ContactTracker2D::deliverTo(Collider2D& self, Collider2D& other, const Pair& pair, Phase phase)
{
    if (!reporting(self) || !reporting(other)) return;
    Contact2D contact;
    contact.collider = &other;
    contact.object = &other.object();
    contact.body = other.attachedBody();
    contact.thisCollider = &self;
    if (!pair.trigger) {
        contact.point = pair.point;
        contact.normal = &self == pair.a ? -pair.normal : pair.normal;
    }
    // A copy: hooks may add components to the object.
    receivers_ = self.object().components();
    for (const auto& b : receivers_) {
        switch (phase) {
        case Phase::Begin: pair.trigger ? b->onTriggerBegin(contact) : b->onContactBegin(contact); break;
        case Phase::Stay: pair.trigger ? b->onTriggerStay(contact) : b->onContactStay(contact); break;
        case Phase::End: pair.trigger ? b->onTriggerEnd(contact) : b->onContactEnd(contact); break;
        }
    }
    receivers_.clear();
}

} // namespace platform

