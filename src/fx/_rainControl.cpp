/*
 * Raises a particle system's emission rate with game time, through the reference that onCreate
 * stores.
 */
#include "fx/_rainControl.hpp"

#include "platform/fx/ParticleSystem.hpp"

using namespace platform;

const ClassInfo& _rainControl::info()
{
    static const ClassInfo info = ClassBuilder<_rainControl>("_rainControl")
                                      .fields()
                                      .build();
    return info;
}

void _rainControl::onCreate()
{
    if (auto* particles = object().get<ParticleSystem>()) {
        ps = particles->ref<ParticleSystem>();
        em = ps;
    }
}

void _rainControl::update()
{
    if (drop >= dropMx) return;
    // The limit is tested before the growth, so the last step can pass it slightly: 99.995 plus
    // 0.02 s * 0.5 gives 100.005.
    drop += world().time().deltaTime() * growthPerSecond;
    if (ParticleSystem* emission = em.get()) emission->rateOverTime = drop;
}
