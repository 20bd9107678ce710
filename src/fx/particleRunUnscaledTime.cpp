/*
 * Advances a particle system by the real time between updates, measured from its own stored
 * timestamp.
 */
#include "fx/particleRunUnscaledTime.hpp"

#include "platform/fx/ParticleSystem.hpp"

#include <algorithm>

using namespace platform;

const ClassInfo& particleRunUnscaledTime::info()
{
    static const ClassInfo info = ClassBuilder<particleRunUnscaledTime>("particleRunUnscaledTime")
                                      .fields()
                                      .build();
    return info;
}

void particleRunUnscaledTime::onCreate()
{
    if (auto* particles = object().get<ParticleSystem>()) particle = particles->ref<ParticleSystem>();
}

// Without this starting point the first update would measure from 0, the default of lastTime.
void particleRunUnscaledTime::onStart() { lastTime = world().time().realTime(); }

void particleRunUnscaledTime::update()
{
    const double now = world().time().realTime();
    // After a stall the catch-up is no longer than the engine lets one frame be.
    const double step = std::min(now - lastTime, Time::maxRealDelta);
    // The difference is taken in double and only the small step is narrowed to float, which keeps
    // short frames exact late in a long session.
    if (ParticleSystem* particles = particle.get()) particles->simulate(static_cast<float>(step), true);
    // Set to now even after a capped step, so the time beyond the cap is dropped and not caught up
    // later.
    lastTime = now;
}
