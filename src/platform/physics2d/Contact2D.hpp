#pragma once
// What a 2D contact or trigger report tells the behaviours of one collider's
// object. Pointers are valid for the duration of the call only; keep a Ref
// (e.g. other->ref()) to hold on to anything.

#include "platform/math/Vec.hpp"

namespace platform {

class Body2D;
class Collider2D;
class SceneObject;

struct Contact2D {
    Collider2D* collider = nullptr;      // the other collider (a composite for its merged boxes)
    SceneObject* object = nullptr;       // the other collider's object
    Body2D* body = nullptr;              // the other collider's body; null for a body-less collider
    Collider2D* thisCollider = nullptr;  // the collider of the receiving object
    // Solid contacts only (zero for triggers): a world point of the contact and
    // the unit normal pointing from the other collider towards this one.
    Vec2 point{};
    Vec2 normal{};
};

} // namespace platform
