/*
 * Turns Box2D's fixture contacts into begin, stay and end reports between pairs of colliders. The
 * contact callbacks keep the list of what touches; after the step, collect() reduces it to one
 * pair per two colliders, compares these with the previous step's pairs and queues the reports,
 * which deliver() then hands to the behaviours on both objects. Both pair lists stay sorted by
 * key, which the comparison depends on.
 */
#include "platform/physics2d/ContactTracker2D.hpp"

#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/Collider2D.hpp"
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
    // The lower id goes first so that either fixture order gives the same key: ids 5 and 2 make a
    // the collider with id 2 and the key (2 << 32) | 5. The normal is flipped along with the swap.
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

void ContactTracker2D::BeginContact(b2Contact* contact)
{
    if (touchingIndex_.contains(contact)) return;
    touchingIndex_.emplace(contact, touching_.size());
    touching_.push_back(contact);
}

void ContactTracker2D::EndContact(b2Contact* contact)
{
    auto found = touchingIndex_.find(contact);
    if (found == touchingIndex_.end()) return;
    const std::size_t at = found->second;
    touchingIndex_.erase(found);
    // The last contact fills the gap, so removal needs no shifting, but its index entry must
    // follow. Removing slot 1 of four moves the contact in slot 3 to slot 1.
    if (at + 1 != touching_.size()) {
        touching_[at] = touching_.back();
        touchingIndex_[touching_[at]] = at;
    }
    touching_.pop_back();
}

void ContactTracker2D::addContacts()
{
    for (b2Contact* c : touching_) {
        if (!c->IsEnabled()) continue;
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

void ContactTracker2D::collect()
{
    next_.clear();
    addContacts();
    // Solid pairs sort before trigger pairs of the same key, so a pair keeps its
    // contact point; stable, so the same run picks the same contact.
    std::stable_sort(next_.begin(), next_.end(),
                     [](const Pair& x, const Pair& y) { return x.key != y.key ? x.key < y.key : x.trigger < y.trigger; });
    next_.erase(std::unique(next_.begin(), next_.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                next_.end());
    diff();
    // This step's pairs become the baseline for the next; the old ones are cleared when collect()
    // runs again.
    current_.swap(next_);
}

void ContactTracker2D::diff()
{
    reports_.clear();
    auto was = current_.begin();
    auto now = next_.begin();
    // Merges two sorted lists: a key only in the old one has ended, only in the new one has begun,
    // in both stays. Old keys 1, 3 and new keys 3, 4 give End 1, Stay 3, Begin 4.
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
    // Without its pairs in current_, the collider gets no End later, and a touch found by the next
    // collect() counts as a Begin. Clearing reports_ too leaves no queued pointer to it.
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
    // Checked anew for each side, because hooks run for the first may have disabled or destroyed
    // either collider.
    if (!reporting(self) || !reporting(other)) return;
    Contact2D contact;
    contact.collider = &other;
    contact.object = &other.object();
    contact.body = other.attachedBody();
    contact.thisCollider = &self;
    if (!pair.trigger) {
        contact.point = pair.point;
        // The stored normal runs from a towards b, but a receiver expects it to point at itself,
        // so a gets it reversed.
        contact.normal = &self == pair.a ? -pair.normal : pair.normal;
    }
    // By index, up to the count before the first hook: hooks may add
    // components to the object; none is removed before the frame ends.
    const auto& components = self.object().components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = components[i].get();
        switch (phase) {
        case Phase::Begin: pair.trigger ? b->onTriggerBegin(contact) : b->onContactBegin(contact); break;
        case Phase::Stay: pair.trigger ? b->onTriggerStay(contact) : b->onContactStay(contact); break;
        case Phase::End: pair.trigger ? b->onTriggerEnd(contact) : b->onContactEnd(contact); break;
        }
    }
}

} // namespace platform

