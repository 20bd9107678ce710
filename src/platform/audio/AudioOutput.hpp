#pragma once
// Real playback through SDL_mixer, driven by AudioEngine to mirror its logical voices. It owns
// the audio device, one Mix_Chunk per clip (over 16-bit stereo copies of the clips' PCM, kept
// alive as long as the chunks) and the channels. Only one may exist at a time: SDL_mixer's
// device and channels are process-wide.

#include "platform/audio/Pcm.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

class AudioOutput {
public:
    // Opens the default device at 44100 Hz, 16-bit stereo (SDL converts if the hardware
    // differs) with `channels` mixing channels. Returns nullptr, with SDL's reason in
    // `whyNot`, when no device can be opened.
    static std::unique_ptr<AudioOutput> open(int channels, std::string& whyNot);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Clips are numbered in the order they are added, from 0.
    void addClip(const Pcm& pcm);

    // Starts a clip on a free channel and returns the channel, or -1 when every channel is
    // busy or the clip is empty (the voice then goes on silently).
    int start(std::size_t clip, bool loop);
    void stop(int channel);
    void pause(int channel);
    void resume(int channel);
    // `gain` is linear, clipped to 0..1; `pan` from -1 (left) to 1 (right).
    void setGain(int channel, float gain, float pan);

    // "<driver> at <rate> Hz, <n> channels", for the log.
    std::string describe() const;

private:
    explicit AudioOutput(int channels);

    struct Clip {
        std::vector<std::int16_t> frames; // interleaved stereo; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    std::vector<std::unique_ptr<Clip>> clips_;
    std::vector<bool> busy_; // by channel
};

} // namespace platform
