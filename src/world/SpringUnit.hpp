#pragma once
// The parts of one spring unit as a chunk carries it, found from the sensor S
// that holds the spring's behaviour and trigger:
//
//   R  (the unit's root; its world rotation gives the direction)
//   +- H  (holder)
//   |  +- S  (sensor: trigger box and spring or spring_vesk)
//   +- spring2  (the released look)
//      +- TileObject
//
// The pressed look is the first mesh renderer below S or below H, as the
// behaviour says. A unit without R or H does what it can without them; a
// missing "spring2" or its tile is logged once and its step skipped.

#include "platform/Engine.hpp"

namespace platform {
class MeshRenderer;
}

enum class SpringDirection { Up, Left, Right, Down, None };

class SpringUnit {
public:
    // The spring behaviour on S; lookups of the unit's parts name its class.
    explicit SpringUnit(const platform::Behaviour& spring) : spring_(spring), sensor_(spring.object()) {}

    platform::SceneObject& sensor() const { return sensor_; }
    platform::SceneObject* holder() const { return sensor_.parent(); }
    platform::SceneObject* root() const;

    // From the z component of R's world rotation, compared exactly with the
    // quarter turns the engine builds from Euler angles; None without R.
    SpringDirection direction() const;
    static SpringDirection directionOfZ(float z);
    // The impulse of a spring of strength `force` pointing that way; zero for None.
    static platform::Vec2 impulse(SpringDirection direction, float force);
    // "u", "l", "r" or "d" for the launcher's flight; empty for None.
    static std::string flightLetter(SpringDirection direction);

    // Random appearance: one unit in n stays, one kept unit in n2 is big (jn
    // 1.5, S and the released tile at 1.5 x 1.5, S on layer 0), the rest
    // normal (jn 1.2). A unit without R cannot be destroyed and stays.
    void appear(int n, int n2, int& wang, float& jn) const;

    // The pressed look: the first mesh renderer below S (or below H); empty without one.
    platform::Ref<platform::MeshRenderer> pressedLook(bool belowHolder) const;
    // Pressed: the pressed look on and "spring2" hidden; released: the reverse.
    void showPressed(platform::MeshRenderer* pressedLook, bool pressed) const;

private:
    const platform::Behaviour& spring_;
    platform::SceneObject& sensor_;
};
