#include "platform/scene/ClassRegistry.hpp"

#include "platform/anim/AnimClasses.hpp"
#include "platform/audio/AudioClasses.hpp"
#include "platform/physics2d/PhysicsClasses.hpp"
#include "platform/render/RenderClasses.hpp"
#include "platform/scene/TimeScaleSetting.hpp"
#include "platform/ui/UiClasses.hpp"

namespace platform {

// Each engine area adds its classes here, one line per area.
void registerEngineClasses(ClassRegistry& registry)
{
    registerAnimClasses(registry);
    registerAudioClasses(registry);
    registerPhysicsClasses(registry);
    registerRenderClasses(registry);
    registerUiClasses(registry);
    registry.add(TimeScaleSetting::info());
}

} // namespace platform
