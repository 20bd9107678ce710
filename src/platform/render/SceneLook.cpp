/*
 * Works directly on the render subsystem's settings, looking the subsystem up on each call and
 * keeping nothing between calls.
 */
#include "platform/render/SceneLook.hpp"

#include "platform/render/RenderSystem.hpp"
#include "platform/scene/World.hpp"

namespace platform::scene_look {

std::optional<Color> ambientColor(const World& world)
{
    const auto* render = world.subsystem<RenderSystem>();
    if (!render) return std::nullopt;
    return render->settings().ambientColor;
}

void tintFog(World& world, Color color)
{
    auto* render = world.subsystem<RenderSystem>();
    if (!render) return;
    Color& fog = render->settings().fogColor;
    // fog refers to the settings' own colour, so its old alpha is carried into the new value.
    fog = {color.r, color.g, color.b, fog.a};
}

} // namespace platform::scene_look
