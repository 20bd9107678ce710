#include "platform/scene/ClassRegistry.hpp"
#include "platform/ui/UiClasses.hpp"

namespace platform {

// Each engine area adds its classes here, one line per area.
void registerEngineClasses(ClassRegistry& registry)
{
    registerUiClasses(registry);
}

} // namespace platform
