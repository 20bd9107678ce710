#include "platform/audio/AudioSystem.hpp"

#include "platform/scene/World.hpp"

namespace platform {

AudioSystem::AudioSystem(World& world, AudioEngine::Options options) : world_(world), engine_(options)
{
    world_.addSubsystem(*this);
}

AudioSystem::~AudioSystem() { world_.removeSubsystem(*this); }

AudioSystem* AudioSystem::of(const World& world) { return world.subsystem<AudioSystem>(); }

void AudioSystem::endOfFrame() { engine_.advance(world_.time().unscaledDeltaTime()); }

} // namespace platform
