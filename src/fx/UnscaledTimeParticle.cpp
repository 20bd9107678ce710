/*
 * Feeds unscaled frame time to the particle system of its object while the time scale is outside a
 * band around normal speed.
 */
#include "fx/UnscaledTimeParticle.hpp"

#include "platform/fx/ParticleSystem.hpp"

using namespace platform;

const ClassInfo& UnscaledTimeParticle::info()
{
    static const ClassInfo info = ClassBuilder<UnscaledTimeParticle>("UnscaledTimeParticle").build();
    return info;
}

void UnscaledTimeParticle::update()
{
    const Time& time = world().time();
    const float scale = time.timeScale();
    // Both limits belong to the quiet band: a scale of 1 adds nothing, while 0 or 2 goes on to
    // simulate.
    if (scale >= stoppedBelow && scale <= raisedAbove) return;
    if (auto* particles = object().get<ParticleSystem>()) particles->simulate(time.unscaledDeltaTime(), true);
}
