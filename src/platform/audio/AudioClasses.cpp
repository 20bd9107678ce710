/*
 * Adds AudioSource's class information to the registry that the caller passes in.
 */
#include "platform/audio/AudioClasses.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/scene/ClassRegistry.hpp"

namespace platform {

void registerAudioClasses(ClassRegistry& registry)
{
    registry.add(AudioSource::info());
}

} // namespace platform
