#pragma once
// Registers the 2D and 3D physics components (bodies and colliders) for scene files.

namespace platform {

class ClassRegistry;

void registerPhysicsClasses(ClassRegistry& registry);

} // namespace platform
