/*
 * Plays a clip when the live particle count of its object sets a new record.
 */
#include "fx/particleSound.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/fx/ParticleSystem.hpp"

using namespace platform;

const ClassInfo& particleSound::info()
{
    static const ClassInfo info = ClassBuilder<particleSound>("particleSound")
                                      .field("_numberOfParticles", &particleSound::_numberOfParticles)
                                      .field("ptcsound", &particleSound::ptcsound)
                                      .build();
    return info;
}

void particleSound::update()
{
    const auto* particles = object().get<ParticleSystem>();
    // With counts of 5, 3, 5 and 6 in successive frames, the clip plays at the first 5 and at 6.
    if (!particles || particles->particleCount() <= _numberOfParticles) return;
    if (auto source = world().find<AudioSource>("Canvas", expect(*this))) source->playOneShot(ptcsound);
    // The record rises even when "Canvas" has no audio source, so that sound is skipped, not
    // postponed.
    _numberOfParticles = particles->particleCount();
}
