#pragma once
// The audio area's component classes, for the engine's class table.

namespace platform {

class ClassRegistry;

void registerAudioClasses(ClassRegistry& registry);

} // namespace platform
