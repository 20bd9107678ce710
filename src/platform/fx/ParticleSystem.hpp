#pragma once
// A simple sprite-particle effect. Particles live in world space: once emitted
// they no longer follow the object.
//
// Emission while playing: `burst` particles at the start of every cycle of
// `duration` seconds, then rateOverTime per second; each starts at the shape
// (cone: on a line of 2 x radius across the object, heading within `angle`
// degrees of the object's up (its z rotation applied); circle: inside a circle
// of `radius`, heading outward) at startSpeed world units per second, lives
// startLifetime seconds, is startSize world units wide, tinted startColor and
// fades out over its life when fadeOut is set. Gravity pulls down (-y) at
// `gravity` world units per second squared. No more than maxParticles live at
// once. With loop off, emission ends after one cycle. emissionEnabled false
// emits nothing (bursts included) while the particles alive go on.
//
// Clock: game time, or real time with unscaledTime. Time is advanced in steps
// of at most kStep seconds and every random draw comes from the world's
// generator, so the same seed gives the same particles.

#include "platform/render/WorldDrawable.hpp"

#include <string>
#include <vector>

namespace platform {

enum class EmitShape { Cone, Circle };

class ParticleSystem : public WorldDrawable {
public:
    static constexpr float kStep = 0.02f;

    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(ParticleSystem)
    VESKELIN_FIELD(bool, emissionEnabled, true)
    VESKELIN_FIELD(float, rateOverTime, 10)
    VESKELIN_FIELD(int, burst, 0)
    VESKELIN_FIELD(float, duration, 5)
    VESKELIN_FIELD(bool, loop, true)
    VESKELIN_FIELD(float, startLifetime, 1)
    VESKELIN_FIELD(float, startSpeed, 2)
    VESKELIN_FIELD(float, startSize, 0.2f)
    VESKELIN_FIELD(Color, startColor)
    VESKELIN_FIELD(bool, fadeOut, true)
    VESKELIN_FIELD(float, gravity, 0)
    VESKELIN_FIELD(std::string, shape, "cone")  // "cone" or "circle"; another name is a cone, logged once
    VESKELIN_FIELD(float, radius, 0.5f)
    VESKELIN_FIELD(float, angle, 25)
    VESKELIN_FIELD(int, maxParticles, 200)
    VESKELIN_FIELD(bool, playOnAwake, true)
    VESKELIN_FIELD(bool, unscaledTime, false)
    VESKELIN_FIELD(Asset<SpriteAsset>, sprite)  // none: a soft circle
    VESKELIN_BASE_FIELD(sortingLayer)
    VESKELIN_BASE_FIELD(orderInLayer)

    // Starts a new cycle (a burst first); particles alive stay.
    void play();
    // Ends emission; particles alive finish their lives.
    void stop();
    // Removes every particle.
    void clear();
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Advances by `seconds` at once (in kStep steps), and the particle systems
    // of active descendants too when withChildren; works while disabled.
    void simulate(float seconds, bool withChildren = true);
    // Emits count particles now, whether playing or not.
    void emit(int count);

    void onCreate() override;
    void update() override;
    void draw(DrawContext& context) override;
    bool worldBounds(Vec2& min, Vec2& max) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.2f;
    };

    EmitShape emitShape() const;
    void advance(float seconds);
    void step(float dt);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool burstDue_ = false;
    float cycleTime_ = 0;
    double emitDebt_ = 0;
    mutable bool reportedShape_ = false;
};

} // namespace platform
