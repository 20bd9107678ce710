#pragma once
// Engine-internal: Box2D's contact listener. Box2D's begin and end contacts
// (sensor fixtures for triggers) keep the set of touching fixture contacts;
// after each step the touching collider pairs are compared with the previous
// step's and turned into begin, stay and end reports.
//
// Pairs are keyed by the reporting colliders (a composite for its boxes), so
// several fixture contacts between two colliders make one pair. Reports go to
// every behaviour on each collider's own object; none is delivered when either
// object is marked for destruction or either collider left the world meanwhile.

#include "platform/math/Vec.hpp"

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {

class Collider2D;

class ContactTracker2D : public b2ContactListener {
public:
    // Inside Box2D's step, or when fixtures are destroyed: only remembered.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Turns the touching pairs after this step into reports.
    void collect();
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
    void addContacts();
    void diff();
    void deliverTo(Collider2D& self, Collider2D& other, const Pair& pair, Phase phase);

    // The touching fixture contacts in the order Box2D reported them (removal
    // swaps in the last one), so that a run repeats exactly.
    std::vector<b2Contact*> touching_;
    std::unordered_map<b2Contact*, std::size_t> touchingIndex_;
    std::vector<Pair> current_;
    std::vector<Pair> next_;
    std::vector<Report> reports_;
};

} // namespace platform
