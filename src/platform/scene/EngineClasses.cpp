#include "platform/scene/ClassRegistry.hpp"

#include "platform/anim/AnimClasses.hpp"
#include "platform/audio/AudioClasses.hpp"
#include "platform/render/RenderClasses.hpp"

namespace platform {

// Each engine area adds its classes here, one line per area.
void registerEngineClasses(ClassRegistry& registry)
{
    registerAnimClasses(registry);
    registerAudioClasses(registry);
    registerRenderClasses(registry);
}

} // namespace platform
