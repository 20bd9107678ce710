#include "fx/particleRunUnscaledTime.hpp"

#include "platform/fx/ParticleSystem.hpp"

using namespace platform;

const ClassInfo& particleRunUnscaledTime::info()
{
    static const ClassInfo info = ClassBuilder<particleRunUnscaledTime>("particleRunUnscaledTime")
                                      .field("lastTime", &particleRunUnscaledTime::lastTime)
                                      .field("particle", &particleRunUnscaledTime::particle)
                                      .build();
    return info;
}

void particleRunUnscaledTime::onCreate()
{
    if (auto* particles = object().get<ParticleSystem>()) particle = particles->ref<ParticleSystem>();
}

void particleRunUnscaledTime::onStart() { lastTime = world().time().realTime(); }

void particleRunUnscaledTime::update()
{
    const double now = world().time().realTime();
    if (ParticleSystem* particles = particle.get()) particles->simulate(static_cast<float>(now - lastTime), true);
    lastTime = now;
}
