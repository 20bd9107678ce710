#pragma once
// Engine-internal: finds which collider pairs touch after a Box2D step, compares
// them with the previous step and delivers begin, stay and end reports.
//
// Pairs are keyed by the reporting colliders (a composite for its boxes), so
// several fixture contacts between two colliders make one pair. Reports go to
// every behaviour on each collider's own object; none is delivered when either
// object is marked for destruction or either collider left the world meanwhile.

#include "platform/math/Vec.hpp"

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Behaviour;
class Collider2D;
class CollisionLayers;

class ContactTracker2D {
public:
    // Collects the touching pairs of this step and turns them into reports.
    void collect(b2World& world, const std::vector<Collider2D*>& colliders, const CollisionLayers& layers);
    // Delivers the reports collected last; behaviours may change anything.
    void deliver();
    // Drops every pair of a collider without reports.
    void forget(const Collider2D& collider);

private:
    struct Pair {
        std::uint64_t key = 0;
        Collider2D* a = nullptr;  // the lower id
        Collider2D* b = nullptr;
        bool trigger = false;
        Vec2 point{};
        Vec2 normal{};  // from a towards b
    };
    enum class Phase { Begin, Stay, End };
    struct Report {
        Phase phase;
        Pair pair;
    };

    void addPair(Collider2D& x, Collider2D& y, bool trigger, Vec2 point, Vec2 normalXY);
    void addContacts(b2World& world);
    void addStillTriggers(b2World& world, const std::vector<Collider2D*>& colliders, const CollisionLayers& layers);
    void diff();
    void deliverTo(Collider2D& self, Collider2D& other, const Pair& pair, Phase phase);

    std::vector<Pair> current_;
    std::vector<Pair> next_;
    std::vector<Report> reports_;
    std::vector<std::shared_ptr<Behaviour>> receivers_;
};

} // namespace platform
