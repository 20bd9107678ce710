/*
 * Moves, emits and draws sprite particles. The frame's delta, or the seconds given to simulate(),
 * is cut into short equal steps; a step first ages and moves the live particles, then drops the
 * expired ones, then emits new ones while playing. play() only sets flags and counters, so its
 * burst appears in the next step. Random numbers are drawn during emission in a fixed order per
 * particle, so reordering those draws changes what a seed produces.
 */
#include "platform/fx/ParticleSystem.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/WorldQuad.hpp"
#include "platform/scene/World.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

const ClassInfo& ParticleSystem::info()
{
    static const ClassInfo info = [] {
        ClassBuilder<ParticleSystem> builder("ParticleSystem");
        builder.fields()
            .operation("play", &ParticleSystem::play)
            .operation("stop", &ParticleSystem::stop)
            .operation("clear", &ParticleSystem::clear);
        return builder.build();
    }();
    return info;
}

void ParticleSystem::play()
{
    playing_ = true;
    burstDue_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::onCreate()
{
    if (playOnAwake) play();
}

void ParticleSystem::update()
{
    const Time& t = world().time();
    advance(unscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
}

void ParticleSystem::simulate(float seconds, bool withChildren)
{
    if (!withChildren) {
        advance(seconds);
        return;
    }
    for (ParticleSystem* system : object().getAllInChildren<ParticleSystem>()) {
        system->advance(seconds);
    }
}

void ParticleSystem::advance(float seconds)
{
    // With a zero delta, as at time scale 0, nothing moves and a due burst stays due.
    if (seconds <= 0) return;
    // A tiny tolerance so that 1 s is exactly 50 steps, not 51.
    const int steps = std::max(1, static_cast<int>(std::ceil(seconds / kStep - 1e-4f)));
    // The time is split evenly instead of leaving a short last step: 0.05 s becomes 3 steps of
    // about 0.0167 s.
    for (int i = 0; i < steps; ++i) step(seconds / steps);
}

EmitShape ParticleSystem::emitShape() const
{
    if (shape == "circle") return EmitShape::Circle;
    // Emission asks for the shape once per particle, so the flag keeps a wrong name from flooding
    // the log.
    if (shape != "cone" && !reportedShape_) {
        reportedShape_ = true;
        logWarning("fx: " + object().path() + ": unknown particle shape \"" + shape + "\"; a cone is used");
    }
    return EmitShape::Cone;
}

void ParticleSystem::step(float dt)
{
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so a step already moves with its own gravity; swapping
        // the two lines alters every path under gravity.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, so the room they free under maxParticles can be used
    // in the same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    if (burstDue_) {
        // Cleared even when emission is disabled: that cycle's burst is skipped, not postponed.
        burstDue_ = false;
        if (emissionEnabled) emit(burst);
    }
    if (emissionEnabled) {
        emitDebt_ += static_cast<double>(rateOverTime) * dt;
        // The tolerance keeps 0.2 x 50 from coming out as 9.999 particles.
        const int due = static_cast<int>(std::floor(emitDebt_ + 1e-6));
        // The fraction is carried over: 10 per second at 0.02 s adds 0.2 a step, so one particle
        // comes every fifth step. Particles that maxParticles holds back are paid off here too and
        // are not made up later.
        emitDebt_ -= due;
        emit(due);
    }
    cycleTime_ += dt;
    if (cycleTime_ + 1e-6f >= duration) {
        if (loop && duration > 0) {
            // The overshoot is kept so that cycles do not drift; the next burst comes with the
            // following step. A duration of 0 takes the other branch and stops after one step,
            // even with loop on.
            cycleTime_ = std::max(0.0f, cycleTime_ - duration);
            burstDue_ = true;
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::emit(int count)
{
    Random& random = world().random();
    const Vec2 origin = object().position().xy();
    const float turn = object().eulerAngles().z;
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        Particle p;
        Vec2 heading;
        if (emitShape() == EmitShape::Circle) {
            heading = rotated({1, 0}, random.range(0.0f, 360.0f));
            // Area grows with the square of the distance, so the square root spreads the starts
            // evenly over the disc: a draw of 0.25 lands at half the radius. Without it they would
            // crowd the centre.
            p.position = origin + heading * (radius * std::sqrt(random.value()));
        } else {
            p.position = origin + rotated({random.range(-radius, radius), 0}, turn);
            heading = rotated({0, 1}, turn + random.range(-angle, angle));
        }
        p.velocity = heading * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        particles_.push_back(p);
    }
}

void ParticleSystem::draw(DrawContext& context)
{
    if (particles_.empty()) return;
    const TextureId texture = sprite ? context.texture(*sprite.get()) : context.shape(ShapeTexture::SoftCircle);
    for (const Particle& p : particles_) {
        QuadDesc quad = WorldQuad{p.position, {p.size, p.size}, 0}.toScreen(context);
        quad.texture = texture;
        quad.tint = startColor;
        // The lifetime test guards the division. At age 0.5 of a 2 s life the alpha is multiplied
        // by 0.75.
        if (fadeOut && p.lifetime > 0) quad.tint.a *= std::clamp(1 - p.age / p.lifetime, 0.0f, 1.0f);
        context.renderer.drawQuad(quad);
    }
}

bool ParticleSystem::worldBounds(Vec2& min, Vec2& max) const
{
    if (particles_.empty()) return false;
    min = max = particles_.front().position;
    float pad = 0;
    for (const Particle& p : particles_) {
        min = {std::min(min.x, p.position.x), std::min(min.y, p.position.y)};
        max = {std::max(max.x, p.position.x), std::max(max.y, p.position.y)};
        // Half the largest size pads all four sides, so the box may be roomier than needed but
        // still covers the unrotated quads.
        pad = std::max(pad, p.size / 2);
    }
    min -= Vec2{pad, pad};
    max += Vec2{pad, pad};
    return true;
}

} // namespace platform
