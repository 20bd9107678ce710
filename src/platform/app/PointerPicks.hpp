#pragma once
// Turns presses that began off the UI into collider presses: a ray from the
// main camera through the pointer picks a 3D collider, else the nearest 2D
// collider under the pointer; that object's behaviours (disabled ones too) get
// onPointerDown, and onPointerUp when the same press ends, wherever it ends.
// Runs in the input phase, after the input and UI systems.

#include "platform/core/Ref.hpp"
#include "platform/scene/Subsystem.hpp"

#include <cstdint>
#include <map>

namespace platform {

class World;
class InputSystem;
class SceneObject;
struct Vec2;

class PointerPicks : public Subsystem {
public:
    PointerPicks(World& world, InputSystem& input) : world_(world), input_(input) {}

    void sampleInput() override;

    // The object a press at this logical screen point would pick, or nullptr.
    SceneObject* pick(Vec2 screen) const;

private:
    World& world_;
    InputSystem& input_;
    std::map<std::int64_t, Ref<SceneObject>> pressed_;
};

} // namespace platform
