#pragma once
// Our own mixing stage: the voices the device (or a recording) actually hears, summed into
// stereo and sent through the master bus: a DC-blocking high-pass (5 Hz) and the limiter, whose
// ceiling keeps the true peak under -1 dBTP. Its output is 16-bit stereo at 44100 Hz.
//
// It is driven from two sides: the engine starts, stops and changes voices from the main
// thread, and render() pulls the next frames, from SDL's audio callback when a device plays, or
// from the frame loop once a frame when a headless run records. One mutex guards both.
//
// Every change of a voice's gain glides over 5 ms, stops and pauses included, so that nothing
// steps. A voice whose clip is not synthesised yet waits silently at its start and plays as soon
// as the clip is ready.

#include "platform/audio/ClipSlot.hpp"
#include "platform/audio/Limiter.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class MixStage {
public:
    MixStage();

    // `id` names the voice in the calls below; ids are never reused. `gain` is linear (the
    // voice's volume, its group's gain and the group's level in the mix); `pan` -1..1.
    void start(std::uint32_t id, std::shared_ptr<ClipSlot> clip, bool loop, float gain, float pan);
    void stop(std::uint32_t id);
    void pause(std::uint32_t id);
    void resume(std::uint32_t id);
    void setGain(std::uint32_t id, float gain, float pan);
    std::size_t voiceCount() const;

    // Mixes the next `frames` frames into `out` (interleaved stereo, 2 x frames samples).
    void render(std::int16_t* out, std::size_t frames);

private:
    struct Voice {
        std::shared_ptr<ClipSlot> clip;
        bool loop = false;
        bool paused = false;
        bool stopping = false;
        std::size_t position = 0; // frames
        std::array<float, 2> gain{};   // now, per side
        std::array<float, 2> target{}; // where the glide goes
    };
    static std::array<float, 2> sideGains(const ClipSlot& clip, float gain, float pan);
    // Adds the voice into mix_; false when it has ended.
    bool addVoice(Voice& voice, std::size_t frames);

    mutable std::mutex mutex_;
    std::map<std::uint32_t, Voice> voices_;
    std::vector<float> mix_;     // interleaved stereo, one render's worth
    std::vector<float> scratch_; // a streamed clip's stretch
    double dcIn_[2] = {0, 0};
    double dcOut_[2] = {0, 0};
    Limiter limiter_;
};

} // namespace platform
