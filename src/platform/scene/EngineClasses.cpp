#include "platform/scene/ClassRegistry.hpp"

#include "platform/physics2d/PhysicsClasses.hpp"

namespace platform {

// Each engine area adds its classes here, one line per area.
void registerEngineClasses(ClassRegistry& registry)
{
    registerPhysicsClasses(registry);
}

} // namespace platform
