#pragma once
// The animation area's component classes, for the engine's class table.

namespace platform {

class ClassRegistry;

void registerAnimClasses(ClassRegistry& registry);

} // namespace platform
