#pragma once
// Rain that thickens: every frame, while drop is below dropMx, drop grows by
// half the frame's game time and the particle system's emission becomes a
// constant drop particles per second. From 0 it reaches 100 after 200 game
// seconds and then stays; nothing lowers it.
//
// Hooks:
//   onCreate  ps and em (the emission settings, which are the particle
//             system's own) from this object
//   update    the growth above

#include "platform/Engine.hpp"

namespace platform {
class ParticleSystem;
}

class _rainControl : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr float growthPerSecond = 0.5f;

    VESKELIN_FIELDS(_rainControl)
    VESKELIN_FIELD(float, drop, 0)      // particles per second
    VESKELIN_FIELD(float, dropMx, 100)  // growth stops here
    VESKELIN_FIELD(platform::Ref<platform::ParticleSystem>, ps)
    VESKELIN_FIELD(platform::Ref<platform::ParticleSystem>, em)

    void onCreate() override;
    void update() override;
};
