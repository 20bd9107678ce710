#pragma once
// The audio subsystem: owns the AudioEngine (logical voices, the mixer and a
// device when there is one) and moves every voice on once a frame, at the end
// of the frame, by the frame's real (unscaled) delta, so the time scale never
// bends sound and headless runs are deterministic.
//
// Construction adds it to the world's subsystems, destruction removes it; it
// must outlive the sources that play through it. Components find it with
// AudioSystem::of(world); a world without one plays nothing.

#include "platform/audio/AudioEngine.hpp"
#include "platform/scene/Subsystem.hpp"

namespace platform {

class World;

class AudioSystem : public Subsystem {
public:
    // Options::headless keeps it away from any device.
    AudioSystem(World& world, AudioEngine::Options options);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The world's audio system, or nullptr.
    static AudioSystem* of(const World& world);

    AudioEngine& engine() { return engine_; }
    // The decibel parameters by exposed name: "masterVol", "soundVol",
    // "musicVol", "music" (see Mixer.hpp).
    Mixer& mixer() { return engine_.mixer(); }

    // Where point sounds are heard from (world units); the origin by default.
    Vec2 listener() const { return listener_; }
    void setListener(Vec2 position) { listener_ = position; }

    void endOfFrame() override;

private:
    World& world_;
    AudioEngine engine_;
    Vec2 listener_{};
    double lastRealTime_;
};

} // namespace platform
