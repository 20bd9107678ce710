#pragma once
// A sound for a particle effect: every frame, when the particle system of this
// object has more live particles than ever before, ptcsound plays once on the
// audio source of "Canvas" and the new highest count is kept. The count is
// never lowered, so a burst sounds once and a refill after particles died does
// not sound until it passes the old highest.

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

class particleSound : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(particleSound)
    VESKELIN_FIELD(int, _numberOfParticles, 0)  // highest live count seen
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, ptcsound)

    void update() override;
};
