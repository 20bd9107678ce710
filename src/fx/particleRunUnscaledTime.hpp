#pragma once
// Runs a particle effect at real-time speed on top of its own simulation, also
// while the game is paused: every frame the particle system of this object
// (and those of its active descendants) is advanced by the real time since
// the last frame, without a restart.
//
// Hooks:
//   onCreate  particle = the particle system of this object
//   onStart   lastTime = the real time (seconds since the application started)
//   update    advance by real time - lastTime, then lastTime = real time

#include "platform/Engine.hpp"

namespace platform {
class ParticleSystem;
}

class particleRunUnscaledTime : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(particleRunUnscaledTime)
    VESKELIN_FIELD(double, lastTime, 0)
    VESKELIN_FIELD(platform::Ref<platform::ParticleSystem>, particle)

    void onCreate() override;
    void onStart() override;
    void update() override;
};
