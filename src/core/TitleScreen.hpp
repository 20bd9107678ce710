#pragma once
// Whether the title screen is showing. Its "title" panel is an active object
// there and nowhere else, so steps that differ on the title ask this instead
// of looking the panel up themselves.

#include "platform/Engine.hpp"

namespace title_screen {

inline bool shown(const platform::World& world)
{
    return static_cast<bool>(world.find<platform::SceneObject>("title"));
}

} // namespace title_screen
