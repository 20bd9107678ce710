#pragma once
// What behaviours may read and change of the scene's look at run time (the
// "render" scene settings, see RenderSettings.hpp) without reaching into the
// render subsystem. In a world that draws nothing (no render subsystem) there
// is no look: reads give nothing and changes do nothing.

#include "platform/math/Vec.hpp"

#include <optional>

namespace platform {

class World;

namespace scene_look {

// The light every mesh renderer gets besides the key light.
std::optional<Color> ambientColor(const World& world);
// The fog's colour becomes this colour's red, green and blue; the fog keeps
// its own alpha (its strength) and stays on or off as it was.
void tintFog(World& world, Color color);

} // namespace scene_look

} // namespace platform
