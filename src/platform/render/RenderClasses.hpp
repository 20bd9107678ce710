#pragma once
// The drawing components a scene file may name: Camera, SpriteRenderer,
// MeshRenderer, LensFlare, ParticleSystem, TrailRenderer, CameraSway.

namespace platform {

class ClassRegistry;

void registerRenderClasses(ClassRegistry& registry);

} // namespace platform
