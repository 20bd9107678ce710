#include "platform/scene/ClassRegistry.hpp"

#include "platform/anim/AnimClasses.hpp"
#include "platform/audio/AudioClasses.hpp"

namespace platform {

// Each engine area adds its classes here, one line per area.
void registerEngineClasses(ClassRegistry& registry)
{
    registerAnimClasses(registry);
    registerAudioClasses(registry);
}

} // namespace platform
