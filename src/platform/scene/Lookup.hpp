#pragma once
// How a typed lookup (World::find<T>, SceneObject::find<T>) treats a miss.
//
// A lookup the game relies on names its caller as expecting the object:
//     auto clear = world().find<Text>("Canvas/clr", expect(*this));
// A miss (no such object, or no component of that type on it) then writes one
// log line naming the path, the type and the caller's class, once per caller
// class, path and type: a renamed object in a scene file shows up in the log
// instead of silently skipping a step. A lookup of something that may
// legitimately be absent passes nothing (or `maybe`) and stays quiet.

#include <string_view>

namespace platform {

class Behaviour;
class SceneObject;
class World;

struct Lookup {
    const Behaviour* caller = nullptr;  // whose class the log line names
    bool expected = false;
};

// The caller expects the object; a miss is logged once.
inline Lookup expect(const Behaviour& caller) { return {&caller, true}; }
// The object may be absent; a miss is silent.
inline constexpr Lookup maybe{};

// Writes the log line of an expected lookup's miss, once. `from` is the object
// a child lookup started from (null for a world lookup); `objectFound` tells a
// missing object from an object without the component.
void reportLookupMiss(const World& world, const Lookup& lookup, const SceneObject* from, std::string_view path,
                      std::string_view type, bool objectFound);

} // namespace platform
