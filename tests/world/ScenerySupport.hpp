#pragma once
// Scenery behaviours on objects made inactive, so that their fields are set
// before their creation hooks run; the world's generator can be read ahead
// through a copy of it.

#include "support/TestWorld.hpp"

#include <string>

namespace world_test {

// Adds T to a new object named `name`, lets `setUp` fill its fields, then
// activates the object (its creation hooks run now, its first-frame step in
// the next frame).
template <class T, class SetUp>
T& sceneryOn(platform::World& world, const std::string& name, SetUp setUp, platform::Vec3 at = {})
{
    auto& o = world.createObject(name);
    o.setActive(false);
    o.setPosition(at);
    T& behaviour = o.add<T>();
    setUp(behaviour);
    o.setActive(true);
    return behaviour;
}

// The draws the world's generator will give next.
inline platform::Random ahead(platform::World& world) { return world.random(); }

} // namespace world_test
