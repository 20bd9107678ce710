#include "platform/audio/AudioSystem.hpp"

#include "platform/scene/World.hpp"

namespace platform {

AudioSystem::AudioSystem(World& world, AudioEngine::Options options)
    : world_(world), engine_(options), lastRealTime_(world.time().realTime())
{
    world_.addSubsystem(*this);
}

AudioSystem::~AudioSystem() { world_.removeSubsystem(*this); }

AudioSystem* AudioSystem::of(const World& world) { return world.subsystem<AudioSystem>(); }

void AudioSystem::endOfFrame()
{
    // Differences of the double real clock: float frame deltas would lose a
    // sample now and then and end clips a frame late.
    const double now = world_.time().realTime();
    engine_.advance(now - lastRealTime_);
    lastRealTime_ = now;
}

} // namespace platform
