/*
 * Looks the layer name up on each call, so a changed name or layer list takes effect at once.
 */
#include "platform/render/WorldDrawable.hpp"

#include "platform/render/RenderSystem.hpp"
#include "platform/scene/World.hpp"

namespace platform {

int WorldDrawable::sortingLayerIndex() const
{
    const RenderSystem* system = world().subsystem<RenderSystem>();
    return system ? system->sortingLayers().index(sortingLayer) : 0;
}

} // namespace platform
