#include "platform/render/RenderClasses.hpp"
#include "platform/scene/ClassRegistry.hpp"

namespace platform {

// Each engine area adds its classes here, one line per area.
void registerEngineClasses(ClassRegistry& registry)
{
    registerRenderClasses(registry);
}

} // namespace platform
