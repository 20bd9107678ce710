#pragma once
// What a 3D contact or trigger begin report tells the behaviours of one
// collider's object. Pointers are valid for the duration of the call only.

#include "platform/math/Vec.hpp"

namespace platform {

class Body3D;
class Collider3D;
class SceneObject;

struct Contact3D {
    Collider3D* collider = nullptr;      // the other collider
    SceneObject* object = nullptr;       // the other collider's object
    Body3D* body = nullptr;              // the other collider's body, or null
    Collider3D* thisCollider = nullptr;  // the collider of the receiving object
    Vec3 point{};                        // a world point of the contact
    Vec3 normal{};                       // unit, from the other collider towards this one
};

} // namespace platform
